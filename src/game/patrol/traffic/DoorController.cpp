/*
 * Plays the window animations through the AnimatorHelper on the same object, which must therefore
 * have one. The caller's callback is handed on with the animation, to run when it completes.
 */
#include "game/patrol/traffic/DoorController.h"

#include "engine/fields/Fields.h"
#include "kit/AnimatorHelper.h"

namespace pw {

namespace {

constexpr std::string_view ANIM_WINDOWDOWN = "WindowDown";
constexpr std::string_view ANIM_WINDOWUP = "WindowUp";

} // namespace

PW_REGISTER(DoorController);

void DoorController::OpenWindow(Callback<> onComplete) {
    GetComponent<AnimatorHelper>()->Play(ANIM_WINDOWDOWN, std::move(onComplete));
}

void DoorController::CloseWindow(Callback<> onComplete) {
    GetComponent<AnimatorHelper>()->Play(ANIM_WINDOWUP, std::move(onComplete));
}

} // namespace pw
