#pragma once

#include "engine/audio/AudioDevice.h"

#include <functional>
#include <memory>

namespace pw {

/// The sound device of a run, kept open whenever the system has one: a device that appears later is opened, and one
/// that goes is given up, while the game plays on either way. Only the first look that finds none says so.
class SoundOutput {
public:
    using Opener = std::function<std::unique_ptr<AudioDevice>()>;
    using Check = std::function<bool(const AudioDevice&)>;

    /// How often it looks for a device while it has none.
    static constexpr float LOOK_INTERVAL = 2; // seconds

    explicit SoundOutput(Opener open = &AudioDevice::Open, Check isConnected = &AudioDevice::IsConnected);

    /// Moves on by some real seconds, looking for a device when it is time to.
    void Refresh(float seconds);
    void SetSuspended(bool suspended);
    /// None while there is no device.
    AudioDevice* Device() const { return m_device.get(); }

private:
    void Look();

    Opener m_open;
    Check m_isConnected;
    std::unique_ptr<AudioDevice> m_device;
    float m_untilLook = 0;
    bool m_isSuspended = false;
};

} // namespace pw
