#pragma once

#include "engine/scene/Component.h"

namespace pw {

/// Grows its object with the distance from the camera, so that far away it hardly shrinks on the screen.
class KeepReadable : public Component {
public:
    static void Describe(Fields<KeepReadable>& fields);

private:
    void OnLateUpdate() override;

    float m_fullSizeWithin = 20;
    /// Beyond this many times that distance, it grows no further.
    float m_reach = 3;
    /// 1 keeps its size on the screen, and 0 leaves it to perspective.
    float m_strength = 0.75f;
};

} // namespace pw
