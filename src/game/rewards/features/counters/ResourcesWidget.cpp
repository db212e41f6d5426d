/*
 * Shows one counter of ResourcesManager as a number that runs towards its latest value. Change
 * events set the target in m_value, while the Count routine moves m_followValue, the number on the
 * label, a step at a time. Both go through Write, so the label shows the followed number and not
 * the target.
 */
#include "game/rewards/features/counters/ResourcesWidget.h"

#include "core/Brelvo.h"
#include "engine/fields/Fields.h"
#include "engine/scene/Time.h"
#include "engine/ui/graphics/Text.h"
#include "game/rewards/features/counters/ResourcesManager.h"

namespace pw {

PW_REGISTER(ResourcesWidget);

void ResourcesWidget::Describe(Fields<ResourcesWidget>& fields) {
    fields.Add("currentValue", &ResourcesWidget::m_currentValue);
    fields.Add("resource", &ResourcesWidget::m_resource);
    fields.Add("resourcePrefix", &ResourcesWidget::m_resourcePrefix);
    fields.Add("resourceSuffix", &ResourcesWidget::m_resourceSuffix);
    fields.Add("valueInterpSpeed", &ResourcesWidget::m_valueInterpSpeed);
    fields.Add("valueDelay", &ResourcesWidget::m_valueDelay);
    fields.Add("hapticsEnabled", &ResourcesWidget::m_hapticsEnabled);
    fields.Add("timeBetweenHaptics", &ResourcesWidget::m_timeBetweenHaptics);
    fields.Add("hapticType", &ResourcesWidget::m_hapticType);
}

void ResourcesWidget::OnCreate() {
    ResourcesManager::ResourceValueChanged.Add(this, &ResourcesWidget::OnResourceChanged);
    Init();
}

void ResourcesWidget::OnEnable() {
    // The handle keeps a second enabling from starting another count beside one that still runs.
    if (!m_counter.IsRunning()) {
        m_counter = StartRoutine(Count());
    }
}

void ResourcesWidget::Init() {
    ResourcesManager& resources = *ResourcesManager::Instance();
    if (!resources.IsRegistered(m_resource)) {
        resources.RegisterResource(m_resource);
    }
    // Registering raises the change event, which this widget already listens to. Setting without
    // animation afterwards puts the number at the saved value at once.
    SetValue(resources.GetResource(m_resource), false);
}

void ResourcesWidget::OnResourceChanged(const std::string& id, std::int64_t value) {
    if (id == m_resource) {
        SetValue(value, true);
    }
}

void ResourcesWidget::SetValue(std::int64_t value, bool animate) {
    if (!animate) {
        m_followValue = value;
    } else if (value != m_value) {
        // A new target first completes the old count: on the way from 0 to 100, a change to 150
        // goes on from 100. An event that repeats the current target leaves the count where it is.
        m_followValue = m_value;
    }
    m_value = value;
    Write();
}

Routine ResourcesWidget::Count() {
    while (true) {
        if (const std::int64_t left = m_value - m_followValue; left != 0) {
            const std::int64_t step = m_valueInterpSpeed == 0 ? 0 : left / m_valueInterpSpeed;
            // The division drops the fraction, so near the end the step would be 0 and the count
            // would stall; one unit in the right direction replaces it. With a speed of 4 and 10
            // left, the steps are 2, 2, 1, 1, 1, 1, 1, 1.
            m_followValue += step != 0 ? step : Clamp(left, -1, 1);
            TickHaptics();
            Write();
        }
        co_await Seconds(m_valueDelay);
    }
}

void ResourcesWidget::TickHaptics() {
    m_hapticTimer += Time::DeltaTime();
    if (m_hapticsEnabled && m_hapticTimer >= m_timeBetweenHaptics) {
        Brelvo::TriggerHaptics(m_hapticType);
        // Subtracting the interval, and not clearing the timer, carries the excess into the next
        // wait.
        m_hapticTimer -= m_timeBetweenHaptics;
    }
}

void ResourcesWidget::Write() {
    m_currentValue->SetText(m_resourcePrefix + FormatNumber(m_followValue, "#,##0") + m_resourceSuffix);
}

} // namespace pw
