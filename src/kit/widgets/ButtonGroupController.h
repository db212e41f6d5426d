#pragma once

#include "engine/scene/Component.h"

namespace pw {

/// Pops a group of buttons onto the screen, and shrinks it away. Author it at scale 0.
class ButtonGroupController : public Component {
public:
    static void Describe(Fields<ButtonGroupController>& fields);

    void ScaleOnScreen();
    void ScaleOffScreen();

private:
    float m_scaleTime = 0.2f; // seconds
    bool m_isScaledDown = true;
};

} // namespace pw
