#pragma once

#include "core/audio/AudioClipReference.h"
#include "core/haptics/HapticsBase.h"
#include "engine/scene/Component.h"

namespace pw {

class Text;

/// Shows the bank's balance, and counts its way to each new one.
class CoinWidget : public Component {
public:
    static constexpr const char* MONEY_FORMAT = "Generic.MoneyFormat";

    static void Describe(Fields<CoinWidget>& fields);

    /// A count that is under way jumps to its end first.
    void HandleMoneyEarned(std::int64_t newValue);
    void SetValue(std::int64_t newValue, bool animate);

private:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override { StopAllRoutines(); }

    Routine Count();
    void Step();
    void StartTally();
    void PulseHaptics();
    void WriteLabel();

    Ref<Text> m_currentMoney;
    std::string m_currencySuffix;
    std::string m_currencyPrefix;
    int m_valueInterpSpeed = 4; // each step covers this fraction of what is left
    float m_valueDelay = 0.03f; // seconds between steps
    AudioClipReference m_tallyUp;
    AudioClipReference m_tallyDown;
    bool m_hapticsEnabled = false;
    float m_timeBetweenHaptics = 0.2f;
    HapticType m_hapticType = HapticType::LIGHT;
    bool m_localised = false;

    std::int64_t m_value = 0;
    std::int64_t m_followValue = 0; // what the label shows
    float m_hapticTimer = 0;
    bool m_audioPlayed = false;
};

} // namespace pw
