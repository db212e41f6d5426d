/*
 * Passes vibration requests to the haptics manager and drops them before the boot. The player's
 * switch is reached through static methods, so it can be read and set without a manager.
 */
#pragma once

#include "core/facade/ManagerAccess.h"
#include "core/haptics/HapticsManager.h"

namespace pw {

/// The way to vibration.
class HapticsAccess : public ManagerAccess<HapticsManager> {
public:
    void Trigger(HapticType hapticType) {
        if (m_manager) {
            m_manager->Trigger(hapticType);
        }
    }

    void TriggerBurst(int hapticBurstAmount = HapticsSettings::MEDIUM_BURST_AMOUNT,
                      float timeBetweenHapticsBurst = HapticsSettings::TIME_BETWEEN_HAPTICS_BURST,
                      HapticType hapticType = HapticType::MEDIUM, bool useRealTime = false) {
        if (m_manager) {
            m_manager->TriggerBurst(hapticBurstAmount, timeBetweenHapticsBurst, hapticType, useRealTime);
        }
    }

    // Support and the switch are separate answers: before the boot this is false even where
    // GetEnabled is true.
    bool GetSupported() const { return m_manager && m_manager->Supported(); }
    bool GetEnabled() const { return HapticsManager::Enabled(); }
    void SetEnabled(bool enabled) { HapticsManager::SetHapticsEnabled(enabled); }
};

} // namespace pw
