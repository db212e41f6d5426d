#include "game/patrol/traffic/DoorController.h"

#include "engine/fields/Fields.h"
#include "kit/AnimatorHelper.h"

namespace pw {

PW_REGISTER(DoorController);

void DoorController::OpenWindow(Callback<> onComplete) {
    GetComponent<AnimatorHelper>()->Play("WindowDown", std::move(onComplete));
}

void DoorController::CloseWindow(Callback<> onComplete) {
    GetComponent<AnimatorHelper>()->Play("WindowUp", std::move(onComplete));
}

} // namespace pw
