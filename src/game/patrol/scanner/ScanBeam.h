#pragma once

#include "engine/scene/Component.h"

namespace pw {

/// Turns and stretches an object that is one unit long so that it ends at the reticle, or a gap short of it, so
/// that the beam leads up to what it aims at and leaves it in its own colours.
class ScanBeam : public Component {
public:
    static void Describe(Fields<ScanBeam>& fields);

private:
    void OnLateUpdate() override;

    Ref<SceneObject> m_reticle;
    float m_gap = 0; // metres
};

} // namespace pw
