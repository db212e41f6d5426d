#pragma once

#include "engine/scene/Component.h"

namespace pw {

/// The patrol car's cabin. It is taken off while the camera sits inside it, and is not drawn while the camera passes
/// through it on the way in or out.
class Roof : public Component {
private:
    void OnCreate() override;
    void OnLateUpdate() override;

    bool m_isInTheWay = false;
};

} // namespace pw
