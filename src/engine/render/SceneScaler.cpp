#include "engine/render/SceneScaler.h"

#include <algorithm>
#include <cmath>

namespace pw {

void SceneScaler::SetBounds(float smallest, float largest) {
    if (smallest == m_smallest && largest == m_largest) {
        return;
    }
    const bool wasLargest = m_scale == m_largest;
    m_largest = std::max(largest, 0.0f);
    m_smallest = std::clamp(smallest, 0.0f, m_largest);
    ChangeTo(wasLargest ? m_largest : std::clamp(StepBelow(m_scale), m_smallest, m_largest));
}

void SceneScaler::Measure(Milliseconds work) {
    m_recent[m_measured++ % WINDOW] = work.count();
    if (m_measured < WINDOW) {
        return;
    }
    std::array<float, WINDOW> sorted = m_recent;
    std::ranges::nth_element(sorted, sorted.begin() + WINDOW / 2);
    const float typical = sorted[WINDOW / 2];
    const float budget = m_budget.count();
    if (typical > budget && m_scale > m_smallest) {
        // The time does not fall as fast as the pixels, since some of it goes by other things, so this can fall short
        // and is then followed by another step.
        const float fitting = m_scale * std::sqrt(budget / typical);
        ChangeTo(std::max(std::min(StepBelow(fitting), StepBelow(m_scale - STEP / 2)), m_smallest));
    } else if (m_scale < m_largest) {
        const float larger = std::min(StepBelow(m_scale + STEP * 1.5f), m_largest);
        const float share = larger / m_scale;
        if (typical * share * share < budget * (1 - GROWTH_MARGIN)) {
            ChangeTo(larger);
        }
    }
}

void SceneScaler::ChangeTo(float scale) {
    if (scale != m_scale) {
        m_scale = scale;
        m_measured = 0;
    }
}

float SceneScaler::StepBelow(float scale) const {
    return m_largest - std::ceil((m_largest - scale) / STEP - 1e-3f) * STEP;
}

} // namespace pw
