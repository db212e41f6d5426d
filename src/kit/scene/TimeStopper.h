#pragma once

#include "engine/scene/Component.h"

namespace pw {

/// Holds the game's time still for as long as it exists.
class TimeStopper : public Component {
private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

    float m_timeScale = 1;
};

} // namespace pw
