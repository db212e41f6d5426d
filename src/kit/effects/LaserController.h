#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace pw {

class LineRenderer;

/// Stretches lines from its object to a target.
class LaserController : public Component {
public:
    static void Describe(Fields<LaserController>& fields);

private:
    void OnLateUpdate() override;

    std::vector<Ref<LineRenderer>> m_lineRenderers;
    Ref<SceneObject> m_target;
};

} // namespace pw
