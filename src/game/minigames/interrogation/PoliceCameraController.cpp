/*
 * Picks the camera's walk-in animation from the car's body style and plays it on the rig's
 * animator. WalkInFor is a plain lookup that needs no instance, and PlayWalkInAnimation passes its
 * result on together with the completion callback. InterrogationMinigame uses that callback to
 * make the driver look round and to open the window, so the questioning starts only when the walk
 * reports its end.
 */
#include "game/minigames/interrogation/PoliceCameraController.h"

#include "engine/fields/Fields.h"
#include "kit/AnimatorHelper.h"

namespace pw {

namespace {

constexpr std::string_view ANIM_CAMERAPOS_TOTRUCK = "CameraPos-ToCar";
constexpr std::string_view ANIM_CAMERAPOS_TOCARSEDAN = "CameraPos-ToCarSedan";
constexpr std::string_view ANIM_CAMERAPOS_TOCARSUV = "CameraPos-ToCarSUV";
constexpr std::string_view ANIM_CAMERAPOS_TOCARPOLICE = "CameraPos-ToCarPolice";
constexpr std::string_view ANIM_CAMERAPOS_TOCARVARIANT2 = "CameraPos-ToCarVariant2";
constexpr std::string_view ANIM_CAMERAPOS_TOCARVARIANT3 = "CameraPos-ToCarVariant3";
constexpr std::string_view ANIM_CAMERAPOS_TOCARVARIANT11 = "CameraPos-ToCarVariant11";

} // namespace

PW_REGISTER(PoliceCameraController);

void PoliceCameraController::Describe(Fields<PoliceCameraController>& fields) {
    fields.Add("animatorHelper", &PoliceCameraController::m_animatorHelper);
}

std::string_view PoliceCameraController::WalkInFor(Car::CarTypes type) {
    switch (type) {
    case Car::CarTypes::SEDAN: return ANIM_CAMERAPOS_TOCARSEDAN;
    case Car::CarTypes::SUV: return ANIM_CAMERAPOS_TOCARSUV;
    case Car::CarTypes::POLICE: return ANIM_CAMERAPOS_TOCARPOLICE;
    case Car::CarTypes::CARTWO: return ANIM_CAMERAPOS_TOCARVARIANT2;
    case Car::CarTypes::CARTHREE: return ANIM_CAMERAPOS_TOCARVARIANT3;
    case Car::CarTypes::CARELEVEN: return ANIM_CAMERAPOS_TOCARVARIANT11;
    // A type without a case of its own gets this general walk, so a new body style whose window
    // sits elsewhere needs a constant and a case here.
    default: return ANIM_CAMERAPOS_TOTRUCK;
    }
}

void PoliceCameraController::PlayWalkInAnimation(Car::CarTypes type, Callback<> onComplete) {
    m_animatorHelper->Play(WalkInFor(type), std::move(onComplete));
}

} // namespace pw
