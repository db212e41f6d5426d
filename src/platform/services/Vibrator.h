#pragma once

namespace pw {

/// The device's haptic feedback.
class Vibrator {
public:
    virtual ~Vibrator() = default;
    /// The short pulse of a virtual key.
    virtual void Pulse() = 0;
};

} // namespace pw
