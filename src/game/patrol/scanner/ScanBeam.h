#pragma once

#include "engine/scene/Component.h"

namespace pw {

/// Turns and stretches an object that is one unit long so that it ends at the reticle.
class ScanBeam : public Component {
public:
    static void Describe(Fields<ScanBeam>& fields);

private:
    void OnLateUpdate() override;

    Ref<SceneObject> m_reticle;
};

} // namespace pw
