#pragma once

#include "core/ui/CoreUI.h"

namespace pw {

/// The connection gate: where the settings ask for it, play starts only while the device is online.
class NetworkSettingsManager {
public:
    void Initialise(Ref<CoreUI::IDelegate> del) { m_delegate = del; }

    static bool IsInAirplaneMode();
    /// When this is false a pop-up has opened, which calls back once there is a connection.
    bool CheckCanPlay(Callback<> closeCallback) const;

private:
    Ref<CoreUI::IDelegate> m_delegate;
};

} // namespace pw
