#pragma once

#include "base/Callback.h"
#include "base/Ref.h"

namespace pw {

class DeviceSettingsManager;

/// The permission to use the advertising id. Android has none to ask for, so every flow is over as it begins.
class BVIDFAManager {
public:
    void Initialise(DeviceSettingsManager& deviceSettingsManager);

    bool IsIDFAAnswered() const;
    bool IsIDFARejected() const;

    static void TryShowIDFAPopUp(const Callback<>& finished) { finished(); }
    static void TryShowSoftIDFAPopUp(const Callback<>& finished) { finished(); }
    static void TryShowHardIDFAPopUp(const Callback<>& finished) { finished(); }
    static void TryShowUsingTimeDelay(const Callback<>& finished) { finished(); }

private:
    Ref<DeviceSettingsManager> m_deviceSettingsManager;
};

} // namespace pw
