/*
 * Registers the scanner's reach and sensitivity beside the camera's follow values, all of them
 * floats.
 */
#include "settings/patrol/ScannerSettings.h"

#include "serverobjects/KeyMap.h"

namespace pw {

void ScannerSettings::AddMappings(KeyMap& keys) const {
    keys.Add("scannerRadius", &ScannerSettings::scannerRadius);
    // The two axes have separate keys, so one can be tuned without changing the other.
    keys.Add("scannerHorizontalSensitivity", &ScannerSettings::scannerHorizontalSensitivity);
    keys.Add("scannerVerticalSensitivity", &ScannerSettings::scannerVerticalSensitivity);
    keys.Add("scannerDistance", &ScannerSettings::scannerDistance);
    keys.Add("cameraLookAtMultiplier", &ScannerSettings::cameraLookAtMultiplier);
    keys.Add("cameraLerpValue", &ScannerSettings::cameraLerpValue);
    keys.Add("cameraLerpDeadZone", &ScannerSettings::cameraLerpDeadZone);
}

} // namespace pw
