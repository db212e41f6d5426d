#pragma once

namespace pw {

/// The device's haptic feedback.
class Vibrator {
public:
    virtual ~Vibrator() = default;
    /// False where there is nothing to vibrate, as on most computers.
    virtual bool CanVibrate() const = 0;
    /// The short pulse of a virtual key.
    virtual void Pulse() = 0;
};

} // namespace pw
