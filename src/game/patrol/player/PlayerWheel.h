#pragma once

#include "engine/scene/Component.h"

namespace pw {

/// One wheel of the patrol car. Those on the far side are mounted the other way round, and so spin backwards.
class PlayerWheel : public Component {
private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Spin(float angle);

    Vec3 m_euler{0};
    bool m_reverseSpinDirection = false;
};

} // namespace pw
