/*
 * Turns the clock time between updates into a rate, keeps the newest rates in a sliding window and
 * writes their mean into the text.
 */
#include "kit/overlays/FrameCounterWidget.h"

#include "base/text/Format.h"
#include "core/utils/TimeUtils.h"
#include "engine/fields/Fields.h"
#include "engine/ui/graphics/Text.h"
#include "kit/helpers/ListExtensions.h"

#include <numeric>

namespace pw {

PW_REGISTER(FrameCounterWidget);

void FrameCounterWidget::OnCreate() {
    m_text = GetComponent<Text>();
    m_lastTime = TimeUtils::GetEpochTimeMills();
}

void FrameCounterWidget::OnUpdate() {
    const std::int64_t now = TimeUtils::GetEpochTimeMills();
    const std::int64_t elapsed = now - std::exchange(m_lastTime, now);
    // Two updates within one millisecond give zero and a clock set back gives a negative; the
    // division needs more than zero.
    if (elapsed <= 0) {
        return;
    }
    m_fps.insert(m_fps.begin(), TimeUtils::SECOND / static_cast<float>(elapsed));
    if (m_fps.size() > SAMPLES) {
        ListExtensions::Pop(m_fps);
    }
    const float mean = std::accumulate(m_fps.begin(), m_fps.end(), 0.0f) / static_cast<float>(m_fps.size());
    m_text->SetText("FPS: " + FormatNumber(mean, "#.##"));
}

} // namespace pw
