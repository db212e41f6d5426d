/*
 * Swaps two virtual cameras by exchanging their priorities, and hides the officers of the first
 * choice as a separate step. Switching cameras leaves the officers' visibility alone, so a caller
 * that wants both must call both.
 */
#include "game/patrol/cameras/CharacterSelectController.h"

#include "engine/camera/VirtualCamera.h"
#include "engine/fields/Fields.h"

namespace pw {

namespace {
// Only the order of the two values matters between this pair; lowering the active one to 9 or less
// would leave no clear winner.
constexpr int ACTIVE_CAM_PRIORITY = 10;
constexpr int INACTIVE_CAM_PRIORITY = 9;
} // namespace

PW_REGISTER(CharacterSelectController);

void CharacterSelectController::Describe(Fields<CharacterSelectController>& fields) {
    fields.Add("genderSelectOfficers", &CharacterSelectController::m_genderSelectOfficers);
    fields.Add("genderCam", &CharacterSelectController::m_genderCam);
    fields.Add("playerCam", &CharacterSelectController::m_playerCam);
    // The strings are what the actions are known by, so renaming a method need not change them.
    fields.Action("UseGenderCam", &CharacterSelectController::UseGenderCam);
    fields.Action("UsePlayerCam", &CharacterSelectController::UsePlayerCam);
    fields.Action("HideGenderSelectOfficers", &CharacterSelectController::HideGenderSelectOfficers);
}

void CharacterSelectController::UseGenderCam() {
    // Both priorities are written on every switch, so the result doesn't depend on which camera
    // was active before, and a repeated call changes nothing.
    m_genderCam->priority = ACTIVE_CAM_PRIORITY;
    m_playerCam->priority = INACTIVE_CAM_PRIORITY;
}

void CharacterSelectController::UsePlayerCam() {
    m_genderCam->priority = INACTIVE_CAM_PRIORITY;
    m_playerCam->priority = ACTIVE_CAM_PRIORITY;
}

void CharacterSelectController::HideGenderSelectOfficers() {
    for (const Ref<SceneObject>& officer : m_genderSelectOfficers) {
        officer->SetActive(false);
    }
}

} // namespace pw
