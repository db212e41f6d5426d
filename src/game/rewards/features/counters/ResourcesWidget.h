#pragma once

#include "core/haptics/HapticsBase.h"
#include "engine/scene/Component.h"

namespace pw {

class Text;

/// Shows one resource, and counts up or down to each new value.
class ResourcesWidget : public Component {
public:
    static void Describe(Fields<ResourcesWidget>& fields);

    void Init();
    void SetValue(std::int64_t value, bool animate);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnResourceChanged(const std::string& id, std::int64_t value);

    Routine Count();
    void TickHaptics();
    void Write();

    Ref<Text> m_currentValue;
    std::string m_resource;
    std::string m_resourcePrefix;
    std::string m_resourceSuffix;
    /// Each step covers one part in this many of what is left, and at least one unit.
    int m_valueInterpSpeed = 4;
    float m_valueDelay = 0.03f; // seconds between steps
    bool m_hapticsEnabled = false;
    float m_timeBetweenHaptics = 0.2f;
    HapticType m_hapticType = HapticType::LIGHT;

    float m_hapticTimer = 0;
    std::int64_t m_value = 0;
    std::int64_t m_followValue = 0;
    RoutineHandle m_counter;
};

} // namespace pw
