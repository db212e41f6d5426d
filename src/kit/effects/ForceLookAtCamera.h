#pragma once

#include "engine/scene/Component.h"

namespace pw {

class Camera;

/// Keeps its object's +z along the main camera's line of sight, so that flat things on it face the viewer.
class ForceLookAtCamera : public Component {
private:
    void OnStart() override;
    void OnLateUpdate() override;

    Ref<Camera> m_mainCamera;
};

} // namespace pw
