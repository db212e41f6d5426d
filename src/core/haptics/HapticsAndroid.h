#pragma once

#include "core/haptics/HapticsBase.h"
#include "platform/Device.h"
#include "platform/Platform.h"
#include "platform/services/Vibrator.h"

namespace pw {

/// Gives the same short pulse for every type, on all but the weakest phones, and never where nothing can vibrate.
class HapticsAndroid : public HapticsBase {
public:
    bool IsSupported() const override {
        return Platform::Get().device.Facts().memoryMegabytes >= MIN_MEGABYTES && Platform::Get().vibrator.CanVibrate();
    }
    void Trigger(HapticType /*type*/) override { Platform::Get().vibrator.Pulse(); }

private:
    static constexpr int MIN_MEGABYTES = 1024;
};

} // namespace pw
