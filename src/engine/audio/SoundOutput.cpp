/*
 * Keeps a sound device open by polling. Refresh gives up a device that fails the check and, while
 * there is none, counts down to the next Look, which tries to open one and restarts the countdown.
 */
#include "engine/audio/SoundOutput.h"

#include "base/Log.h"

namespace pw {

SoundOutput::SoundOutput(Opener open, Check isConnected)
    : m_open(std::move(open)), m_isConnected(std::move(isConnected)) {
    Look();
    if (!m_device) {
        Log::Warning("There is no sound device, so the game is silent until one appears");
    }
}

void SoundOutput::Refresh(float seconds) {
    if (m_device && !m_isConnected(*m_device)) {
        Log::Warning("The sound device has gone, so the game is silent until one appears");
        m_device.reset();
        m_untilLook = 0; // the next refresh looks, since it may be another that took its place
        return;
    }
    // While suspended the countdown stands still and no device is opened, so a new one need not be
    // told of the suspension.
    if (!m_device && !m_isSuspended && (m_untilLook -= seconds) <= 0) {
        Look();
        if (m_device) {
            Log::Info("A sound device has appeared");
        }
    }
}

void SoundOutput::SetSuspended(bool suspended) {
    m_isSuspended = suspended;
    if (m_device) {
        m_device->SetSuspended(suspended);
    }
}

void SoundOutput::Look() {
    m_untilLook = LOOK_INTERVAL;
    m_device = m_open();
}

} // namespace pw
