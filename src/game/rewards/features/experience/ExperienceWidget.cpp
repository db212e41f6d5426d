/*
 * Shows the level and the progress through it, driven by the events of ExperienceManager.
 * XPChanged gives the bar a new target, which the Follow routine approaches in steps, while
 * LevelUp runs Init, which rewrites the labels and sets the bar without easing.
 */
#include "game/rewards/features/experience/ExperienceWidget.h"

#include "engine/fields/Fields.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "game/rewards/features/experience/ExperienceManager.h"

#include <fmt/core.h>

namespace pw {

PW_REGISTER(ExperienceWidget);

void ExperienceWidget::Describe(Fields<ExperienceWidget>& fields) {
    fields.Add("levelText", &ExperienceWidget::m_levelText);
    fields.Add("nextLevelText", &ExperienceWidget::m_nextLevelText);
    fields.Add("progressImage", &ExperienceWidget::m_progressImage);
    fields.Add("prefix", &ExperienceWidget::m_prefix);
    fields.Add("suffix", &ExperienceWidget::m_suffix);
    fields.Add("valueInterpSpeed", &ExperienceWidget::m_valueInterpSpeed);
    fields.Add("stepValue", &ExperienceWidget::m_stepValue);
    fields.Add("valueDelay", &ExperienceWidget::m_valueDelay);
}

void ExperienceWidget::OnCreate() {
    ExperienceManager::XPChanged.Add(this, [this](float value) { SetValue(value, true); });
    ExperienceManager::LevelUp.Add(this, &ExperienceWidget::Init);
    Init();
}

void ExperienceWidget::OnEnable() {
    if (!m_follower.IsRunning()) {
        m_follower = StartRoutine(Follow());
    }
}

void ExperienceWidget::Init() {
    const ExperienceManager& experience = *ExperienceManager::Instance();
    // Levels count from 0 in the manager and from 1 on screen, so level 0 shows 1 and 2.
    WriteLevel(m_levelText, experience.Level() + 1);
    WriteLevel(m_nextLevelText, experience.Level() + 2);
    SetValue(experience.CurrentXPNormalized(), false);
}

void ExperienceWidget::WriteLevel(Text* label, int number) const {
    if (label) {
        label->SetText(fmt::format("{} {} {}", m_prefix, number, m_suffix));
    }
}

void ExperienceWidget::SetValue(float value, bool animate) {
    if (!animate) {
        m_followValue = value;
    } else if (!Approximately(value, m_value)) {
        // The bar goes on from the previous target, even if it had not reached it yet. A repeated
        // value leaves the easing undisturbed.
        m_followValue = m_value;
    }
    m_value = value;
    m_progressImage->SetFillAmount(m_followValue);
}

Routine ExperienceWidget::Follow() {
    while (true) {
        // A negative remainder is also below the step value, which is why the bar drops at once
        // and only rises gradually. The second test ends the easing when the step value is 0.
        if (const float left = m_value - m_followValue; left < m_stepValue || Approximately(m_value, m_followValue)) {
            m_followValue = m_value;
        } else {
            // The remainder is at least m_stepValue here, so the minimum step does not overshoot.
            // With a speed of 4 and a step of 0.02, 0.4 left moves the bar by 0.1, and 0.06 left
            // by 0.02.
            m_followValue += std::max(left / static_cast<float>(std::max(m_valueInterpSpeed, 1)), m_stepValue);
        }
        m_progressImage->SetFillAmount(m_followValue);
        co_await Seconds(m_valueDelay);
    }
}

} // namespace pw
