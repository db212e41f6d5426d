/*
 * Describes the gameplay settings field by field, pairing a text key with the member it stands
 * for. It holds no values and does no range checks; those would have to come from elsewhere.
 */
#include "game/common/GameplaySettings.h"

#include "engine/fields/Fields.h"

namespace pw {

PW_REGISTER(GameplaySettings);

// Each key here is spelled exactly like its member. The compiler checks the member but not the
// text, so a typing error in a key still builds. Renaming a member leaves its key as it was, and
// changing a key changes the name by which the field is known outside the class. A new member
// needs its own line here to be described.
void GameplaySettings::Describe(Fields<GameplaySettings>& fields) {
    fields.Add("repeatLastXLevels", &GameplaySettings::repeatLastXLevels);
    fields.Add("removeOverrideCarsOnceUsed", &GameplaySettings::removeOverrideCarsOnceUsed);
    fields.Add("firstLevelProgressMultiplier", &GameplaySettings::firstLevelProgressMultiplier);
    fields.Add("sceneTransitionTime", &GameplaySettings::sceneTransitionTime);
    fields.Add("accelSpeed", &GameplaySettings::accelSpeed);
    fields.Add("decelSpeed", &GameplaySettings::decelSpeed);
    fields.Add("wheelRotationSpeed", &GameplaySettings::wheelRotationSpeed);
    // Minimum and maximum are separate fields, and nothing here compares them, so a minimum above
    // its maximum is not caught at this point. The same goes for the lane change times, the
    // rotation limits and the audio ranges below.
    fields.Add("minSpeedChangeTime", &GameplaySettings::minSpeedChangeTime);
    fields.Add("maxSpeedChangeTime", &GameplaySettings::maxSpeedChangeTime);
    fields.Add("maxDistanceAhead", &GameplaySettings::maxDistanceAhead);
    fields.Add("maxDistanceAheadPowerCurve", &GameplaySettings::maxDistanceAheadPowerCurve);
    fields.Add("drunkDriverSwerveTime", &GameplaySettings::drunkDriverSwerveTime);
    fields.Add("drunkDriverSwerveAmount", &GameplaySettings::drunkDriverSwerveAmount);
    fields.Add("spawnAICars", &GameplaySettings::spawnAICars);
    fields.Add("minLaneChangeTime", &GameplaySettings::minLaneChangeTime);
    fields.Add("maxLaneChangeTime", &GameplaySettings::maxLaneChangeTime);
    fields.Add("laneChangeSpeed", &GameplaySettings::laneChangeSpeed);
    fields.Add("rotLaneChangeAngle", &GameplaySettings::rotLaneChangeAngle);
    fields.Add("rotLaneChangeTime", &GameplaySettings::rotLaneChangeTime);
    fields.Add("laneChangeForwardCheckDistance", &GameplaySettings::laneChangeForwardCheckDistance);
    // A separate field from laneChangeForwardCheckDistance above, with a key that differs by one
    // word; a change to one does not carry over to the other.
    fields.Add("laneChangeAcceleratingForwardCheckDistance",
               &GameplaySettings::laneChangeAcceleratingForwardCheckDistance);
    fields.Add("laneChangeLanePickerRaycastDistance", &GameplaySettings::laneChangeLanePickerRaycastDistance);
    fields.Add("laneChangeMovementDelay", &GameplaySettings::laneChangeMovementDelay);
    fields.Add("laneChangeMovementDuration", &GameplaySettings::laneChangeMovementDuration);
    fields.Add("acceleratingLaneChangeRotationMultiplier", &GameplaySettings::acceleratingLaneChangeRotationMultiplier);
    fields.Add("laneChangeEndRotationDelay", &GameplaySettings::laneChangeEndRotationDelay);
    fields.Add("abortLaneChangeDistance", &GameplaySettings::abortLaneChangeDistance);
    // One field under one key, unlike the limits that are split into a minimum and a maximum.
    fields.Add("laneChangeOffsetMinMax", &GameplaySettings::laneChangeOffsetMinMax);
    fields.Add("defaultPlayerSpeed", &GameplaySettings::defaultPlayerSpeed);
    fields.Add("rammingSpeed", &GameplaySettings::rammingSpeed);
    fields.Add("ramCameraShake", &GameplaySettings::ramCameraShake);
    fields.Add("ramCameraShakeTime", &GameplaySettings::ramCameraShakeTime);
    fields.Add("followDistance", &GameplaySettings::followDistance);
    fields.Add("speedUpMulti", &GameplaySettings::speedUpMulti);
    fields.Add("scannerUnlockInputDistance", &GameplaySettings::scannerUnlockInputDistance);
    fields.Add("numberPlateCutOff", &GameplaySettings::numberPlateCutOff);
    // Here the maximum comes before the minimum, the reverse of the time pairs above. Each key is
    // tied to its member on the same line, so take care to keep the two matched when editing.
    fields.Add("maxHorRot", &GameplaySettings::maxHorRot);
    fields.Add("minHorRot", &GameplaySettings::minHorRot);
    fields.Add("maxVertRot", &GameplaySettings::maxVertRot);
    fields.Add("minVertRot", &GameplaySettings::minVertRot);
    fields.Add("scannerScanningSensitivity", &GameplaySettings::scannerScanningSensitivity);
    fields.Add("chopperFOV", &GameplaySettings::chopperFOV);
    fields.Add("chopperCamShake", &GameplaySettings::chopperCamShake);
    fields.Add("chopperCamOffset", &GameplaySettings::chopperCamOffset);
    // The player and the suspect have separate acceleration fields, so tuning one leaves the other
    // as it is.
    fields.Add("playerChaseAccel", &GameplaySettings::playerChaseAccel);
    fields.Add("suspectChaseAccel", &GameplaySettings::suspectChaseAccel);
    fields.Add("suspectInitialSpeed", &GameplaySettings::suspectInitialSpeed);
    fields.Add("chaseTurnAmount", &GameplaySettings::chaseTurnAmount);
    fields.Add("chaseMaxTurn", &GameplaySettings::chaseMaxTurn);
    fields.Add("chaseWheelTurn", &GameplaySettings::chaseWheelTurn);
    fields.Add("wheelResetSpeed", &GameplaySettings::wheelResetSpeed);
    fields.Add("chaseButtonTime", &GameplaySettings::chaseButtonTime);
    fields.Add("chaseCarStartSpeed", &GameplaySettings::chaseCarStartSpeed);
    fields.Add("bribeText", &GameplaySettings::bribeText);
    fields.Add("rejectedBribeText", &GameplaySettings::rejectedBribeText);
    fields.Add("cameraMoveLerpSpeed", &GameplaySettings::cameraMoveLerpSpeed);
    fields.Add("cameraRotationLerpSpeed", &GameplaySettings::cameraRotationLerpSpeed);
    // Two pairs that belong to different quantities, speed and pitch; each of the four limits is
    // described on its own.
    fields.Add("audioMinSpeed", &GameplaySettings::audioMinSpeed);
    fields.Add("audioMaxSpeed", &GameplaySettings::audioMaxSpeed);
    fields.Add("audioMinDrivingPitch", &GameplaySettings::audioMinDrivingPitch);
    fields.Add("audioMaxDrivingPitch", &GameplaySettings::audioMaxDrivingPitch);
    fields.Add("interrogationIdlePitch", &GameplaySettings::interrogationIdlePitch);
    fields.Add("interrogationDriveAwayPitch", &GameplaySettings::interrogationDriveAwayPitch);
    fields.Add("interrogationPitchLerpTime", &GameplaySettings::interrogationPitchLerpTime);
    fields.Add("bankRobberTyreAudioWait", &GameplaySettings::bankRobberTyreAudioWait);
}

} // namespace pw
