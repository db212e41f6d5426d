#pragma once

#include "core/device/AndroidDeviceSettings.h"
#include "engine/scene/Component.h"

#include <string>
#include <string_view>

namespace pw {

/// Owns the device's settings, and takes the answers that the device sends later.
class DeviceSettingsManager : public Component {
public:
    DeviceSettings& Settings() { return m_settings; }

    void OnProductLocaleFetched(const std::string& countryCode) {
        DeviceSettings::RecievedCountryCode.Raise(countryCode);
    }
    void OnIDFAReceived(std::string_view status) { m_settings.HandleIDFAResponseReceived(status); }

private:
    AndroidDeviceSettings m_settings;
};

} // namespace pw
