/*
 * Keeps two numbers, the real balance and the one on the label, and lets a routine move the second
 * towards the first. Bank events change only the target and the starting point; the routine,
 * started on each enable, does the stepping, the sound and the haptics.
 */
#include "game/rewards/coins/CoinWidget.h"

#include "base/text/Format.h"
#include "core/Brelvo.h"
#include "engine/fields/Fields.h"
#include "engine/scene/Time.h"
#include "engine/ui/graphics/Text.h"
#include "game/rewards/coins/SimpleBank.h"

namespace pw {

PW_REGISTER(CoinWidget);

void CoinWidget::Describe(Fields<CoinWidget>& fields) {
    fields.Add("currentMoney", &CoinWidget::m_currentMoney);
    fields.Add("currencySuffix", &CoinWidget::m_currencySuffix);
    fields.Add("currencyPrefix", &CoinWidget::m_currencyPrefix);
    fields.Add("valueInterpSpeed", &CoinWidget::m_valueInterpSpeed);
    fields.Add("valueDelay", &CoinWidget::m_valueDelay);
    fields.Add("tallyUp", &CoinWidget::m_tallyUp);
    fields.Add("tallyDown", &CoinWidget::m_tallyDown);
    fields.Add("hapticsEnabled", &CoinWidget::m_hapticsEnabled);
    fields.Add("timeBetweenHaptics", &CoinWidget::m_timeBetweenHaptics);
    fields.Add("hapticType", &CoinWidget::m_hapticType);
    fields.Add("localised", &CoinWidget::m_localised);
}

void CoinWidget::OnEnable() {
    // Step divides by this, so it must not be zero. At 1 a single step covers the whole distance.
    m_valueInterpSpeed = std::max(m_valueInterpSpeed, 1);
    SetValue(SimpleBank::Instance()->Money(), false);
    StartRoutine(Count());
}

void CoinWidget::OnStart() {
    SimpleBank::MoneyValueChanged.Add(this, &CoinWidget::HandleMoneyEarned);
    HandleMoneyEarned(SimpleBank::Instance()->Money()); // it may have changed since this was enabled
}

void CoinWidget::HandleMoneyEarned(std::int64_t newValue) {
    if (newValue != m_value) {
        // The label restarts from the previous target. If it shows 60 on its way to 100 and the
        // balance becomes 150, it shows 100 and counts from there.
        m_followValue = std::exchange(m_value, newValue);
        WriteLabel();
    }
}

void CoinWidget::SetValue(std::int64_t newValue, bool animate) {
    if (animate) {
        HandleMoneyEarned(newValue);
    } else {
        m_value = m_followValue = newValue;
        WriteLabel();
    }
}

Routine CoinWidget::Count() {
    while (true) {
        if (m_value != m_followValue) {
            Step();
        } else if (std::exchange(m_audioPlayed, false)) {
            // Clearing the flag here stops the sound once per count and lets the next count start
            // it again.
            Brelvo::StopSFX();
        }
        co_await Seconds(m_valueDelay);
    }
}

void CoinWidget::Step() {
    StartTally();
    const std::int64_t remaining = m_value - m_followValue;
    const std::int64_t step = remaining / m_valueInterpSpeed;
    // Integer division gives 0 near the end, so the clamp moves on by one. With a divisor of 4, a
    // gap of 10 shrinks to 8, 6, 5, 4, 3, 2, 1 and 0; a falling balance mirrors this.
    m_followValue += step != 0 ? step : Clamp<std::int64_t>(remaining, -1, 1);
    PulseHaptics();
    WriteLabel();
}

void CoinWidget::StartTally() {
    const auto& tally = m_followValue < m_value ? m_tallyUp : m_tallyDown;
    // The flag is set only if there is a clip, so a silent count does not stop a sound it never
    // started.
    if (tally.audioClip && !std::exchange(m_audioPlayed, true)) {
        Brelvo::PlaySFX(tally);
    }
}

void CoinWidget::PulseHaptics() {
    if (!m_hapticsEnabled) {
        return;
    }
    m_hapticTimer += Time::DeltaTime();
    if (m_hapticTimer >= m_timeBetweenHaptics) {
        m_hapticTimer -= m_timeBetweenHaptics;
        Brelvo::TriggerHaptics(m_hapticType);
    }
}

void CoinWidget::WriteLabel() {
    m_currentMoney->SetText(m_localised ? FormatNumber(m_followValue, Brelvo::GetLocalisedText(MONEY_FORMAT))
                                        : m_currencyPrefix + std::to_string(m_followValue) + m_currencySuffix);
}

} // namespace pw
