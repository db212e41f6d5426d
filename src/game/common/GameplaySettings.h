#pragma once

#include "base/math/AnimationCurve.h"
#include "base/math/Math.h"
#include "kit/data/GenericConfig.h"

#include <string>
#include <vector>

namespace pw {

/// The tuning that ships with the game and that the back-end cannot change, in seconds, degrees and metres. Read it
/// through `GameplaySettings::Instance()`.
struct GameplaySettings : GenericConfig<GameplaySettings> {
    static void Describe(Fields<GameplaySettings>& fields);

    int repeatLastXLevels = 0;
    bool removeOverrideCarsOnceUsed = false;
    float firstLevelProgressMultiplier = 1.25f;
    float sceneTransitionTime = 2; // from a decision to the test for the end of the stage

    // Traffic
    float accelSpeed = 3;
    float decelSpeed = 6;
    float wheelRotationSpeed = 40;
    float minSpeedChangeTime = 5;
    float maxSpeedChangeTime = 15;
    float maxDistanceAhead = 30;
    AnimationCurve maxDistanceAheadPowerCurve; // over maxDistanceAhead / distance, for cars beyond it
    float drunkDriverSwerveTime = 5;
    float drunkDriverSwerveAmount = 4;
    bool spawnAICars = true;

    // Lane changes
    float minLaneChangeTime = 2;
    float maxLaneChangeTime = 6;
    float laneChangeSpeed = 3;
    float rotLaneChangeAngle = 10;
    float rotLaneChangeTime = 0.25f;
    float laneChangeForwardCheckDistance = 20;
    float laneChangeAcceleratingForwardCheckDistance = 40;
    float laneChangeLanePickerRaycastDistance = 500;
    float laneChangeMovementDelay = 0.1f;
    float laneChangeMovementDuration = 1;
    float acceleratingLaneChangeRotationMultiplier = 0.5f;
    float laneChangeEndRotationDelay = 1.15f;
    float abortLaneChangeDistance = 20;
    Vec2 laneChangeOffsetMinMax{0}; // how far a car may sit from its lane's centre

    // The patrol car
    float defaultPlayerSpeed = 5;
    float rammingSpeed = 10;
    float ramCameraShake = 3;
    float ramCameraShakeTime = 0.3f;
    float followDistance = 10;
    float speedUpMulti = 1.8f; // while it catches up with the car that it follows

    // The scanner
    float scannerUnlockInputDistance = 2; // this much aiming during a scan lets the car go
    float numberPlateCutOff = 60;         // the angle from behind at which a plate is lost
    float maxHorRot = 10;
    float minHorRot = -10;
    float maxVertRot = 10;
    float minVertRot = -10;
    float scannerScanningSensitivity = 0.5f;

    // Pursuits
    float chopperFOV = 20;
    float chopperCamShake = 0.1f;
    Vec3 chopperCamOffset{0};
    float playerChaseAccel = 7;
    float suspectChaseAccel = 6;
    float suspectInitialSpeed = 100;
    float chaseTurnAmount = 10;
    float chaseMaxTurn = 10;
    float chaseWheelTurn = 50;
    float wheelResetSpeed = 2;
    float chaseButtonTime = 2;
    float chaseCarStartSpeed = 70;

    // Bribes: localisation keys, of which one is picked at random
    std::vector<std::string> bribeText;
    std::vector<std::string> rejectedBribeText;

    // The shop's camera: shares of the way for each frame
    float cameraMoveLerpSpeed = 0.1f;
    float cameraRotationLerpSpeed = 0.05f;

    // Sound
    float audioMinSpeed = 20;
    float audioMaxSpeed = 50;
    float audioMinDrivingPitch = 0.9f;
    float audioMaxDrivingPitch = 1.15f;
    float interrogationIdlePitch = 0.9f;
    float interrogationDriveAwayPitch = 1;
    float interrogationPitchLerpTime = 1;
    float bankRobberTyreAudioWait = 2;
};

} // namespace pw
