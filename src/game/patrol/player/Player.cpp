/*
 * Ties the cameras to the car's own anchor points, then shifts the patrol camera's look-at point
 * sideways each frame as the scanner turns. OnStart sets the follow targets at once but leaves
 * SetRotation for a frame later; until then m_lookAt is empty and OnLateUpdate does nothing.
 * Equipping an item repeats only the chase camera's part.
 */
#include "game/patrol/player/Player.h"

#include "engine/camera/VirtualCamera.h"
#include "engine/fields/Fields.h"
#include "game/common/Tuning.h"
#include "game/patrol/cameras/CameraManager.h"
#include "game/patrol/player/PlayerCar.h"
#include "game/patrol/scanner/ScannerController.h"
#include "game/rewards/shop/CarShop.h"
#include "kit/tween/CoroutineUtils.h"
#include "settings/patrol/ScannerSettings.h"

namespace pw {

PW_REGISTER(Player);

void Player::Describe(Fields<Player>& fields) {
    fields.Add("copCar", &Player::m_copCar);
    fields.Add("scannerController", &Player::m_scannerController);
}

void Player::OnCreate() {
    m_copCar->ForceToDefaultSpeed();
    ObjectCustomisationEvents::ItemEquipped.Add(this, &Player::OnItemEquipped);
}

void Player::OnItemEquipped() {
    // Each body has its own cab, and the new one may not have been fitted yet.
    StartRoutine(CoroutineUtils::WaitFrames(1, {this, &Player::SetChaseCam}));
}

void Player::OnStart() {
    using enum CameraManager::CameraLocation;
    for (const auto shot : {CAR_PATROL, CAR_PATROL_PURSUIT, START_SCREEN}) {
        VirtualCamera& camera = *CameraManager::Instance()->GetCamera(shot);
        camera.follow = m_copCar->Follow();
        // Takes the camera straight to its new target.
        camera.Snap();
    }
    // The start screen opens on its composed shot, not on a glide from wherever the camera was while loading.
    CameraManager::Instance()->CutToCurrent();
    SetChaseCam();
    StartRoutine(CoroutineUtils::WaitFrames(1, {this, &Player::SetRotation}));
}

void Player::SetChaseCam() {
    VirtualCamera& camera = *CameraManager::Instance()->GetCamera(CameraManager::CameraLocation::CHASE);
    camera.follow = m_copCar->ChaseCamPos();
    camera.lookAt = m_copCar->ChaseCamLookAt();
}

void Player::SetRotation() {
    m_lookAt = m_copCar->LookAt();
    // Kept as the rest value that the lean starts from and returns to.
    m_startingYaw = m_lookAt->LocalEulerAngles().y;
    CameraManager::Instance()->GetCamera(CameraManager::CameraLocation::CAR_PATROL)->lookAt = m_lookAt;
}

void Player::OnLateUpdate() {
    if (!m_lookAt) {
        return;
    }
    const ScannerSettings& settings = *RemoteTuning().scannerSettings;
    // Makes the yaw signed, so 350 degrees becomes -10 and left and right lean alike.
    const float aim = DeltaAngle(0, m_scannerController->Object().LocalEulerAngles().y);
    // Takes the dead zone off the aim without passing 0: with a zone of 4, an aim of 10 gives 6
    // and an aim of 3 gives 0.
    const float beyondDeadZone = MoveTowards(aim, 0, settings.cameraLerpDeadZone);
    const float lean =
        beyondDeadZone == 0 ? m_startingYaw : LerpAngle(m_startingYaw, beyondDeadZone, settings.cameraLerpValue);
    Vec3 position = m_lookAt->LocalPosition();
    // The angle is scaled into a sideways offset: from a starting yaw of 0, 6 degrees at a lerp
    // value of 0.5 leans 3, and a multiplier of 0.1 makes that 0.3.
    position.x = lean * settings.cameraLookAtMultiplier;
    m_lookAt->SetLocalPosition(position);
}

} // namespace pw
