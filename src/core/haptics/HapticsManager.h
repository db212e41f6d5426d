#pragma once

#include "core/haptics/HapticsBase.h"
#include "engine/scene/Component.h"

#include <memory>
#include <string_view>

namespace pw {

struct HapticsSettings {
    static constexpr int MEDIUM_BURST_AMOUNT = 15;
    static constexpr int SMALL_BURST_AMOUNT = 8;
    static constexpr float TIME_BETWEEN_HAPTICS_BURST = 0.1f; // seconds
};

/// Vibrates on request and whenever a control is pressed, unless the player has switched that off.
class HapticsManager : public Component {
public:
    using HapticType = pw::HapticType;

    /// The tag of a control that gives no pulse.
    static constexpr std::string_view SILENT_TAG = "DontTriggerHaptic";

    void Initialise();

    bool Supported() const { return m_supported; }
    /// The player's switch, which is saved.
    static bool Enabled();
    static void SetHapticsEnabled(bool enabled);

    void Trigger(HapticType type);
    /// The gaps are random, up to the given time.
    void TriggerBurst(int hapticBurstAmount = HapticsSettings::MEDIUM_BURST_AMOUNT,
                      float timeBetweenHapticsBurst = HapticsSettings::TIME_BETWEEN_HAPTICS_BURST,
                      HapticType hapticType = HapticType::MEDIUM, bool useRealTime = false) {
        StartRoutine(Burst(hapticBurstAmount, timeBetweenHapticsBurst, hapticType, useRealTime));
    }

private:
    void OnUpdate() override;
    Routine Burst(int amount, float longestGap, HapticType type, bool useRealTime);

    std::unique_ptr<HapticsBase> m_haptics;
    bool m_supported = false;
};

} // namespace pw
