#pragma once

#include "serverobjects/ServerObjectBase.h"

namespace pw {

/// The number-plate scanner, and how the camera follows its aim.
struct ScannerSettings : ServerObjectBase {
    float scannerRadius = 0.0f;
    float scannerHorizontalSensitivity = 0.0f;
    float scannerVerticalSensitivity = 0.0f;
    float scannerDistance = 0.0f;
    float cameraLookAtMultiplier = 0.0f;
    float cameraLerpValue = 0.0f;
    float cameraLerpDeadZone = 0.0f;

    void AddMappings(KeyMap& keys) const override;
};

} // namespace pw
