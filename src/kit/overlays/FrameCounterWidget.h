#pragma once

#include "engine/scene/Component.h"

#include <cstdint>
#include <vector>

namespace pw {

class Text;

/// Shows, in the text on its object, the mean rate of the last frames by the calendar clock.
class FrameCounterWidget : public Component {
private:
    static constexpr std::size_t SAMPLES = 30;

    void OnCreate() override;
    void OnUpdate() override;

    Ref<Text> m_text;
    std::int64_t m_lastTime = 0;
    std::vector<float> m_fps; // the newest first
};

} // namespace pw
