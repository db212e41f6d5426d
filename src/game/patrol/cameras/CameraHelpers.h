#pragma once

#include "engine/scene/Component.h"

namespace pw {

class Camera;

/// Makes the virtual camera beside it jump along when the world is moved back.
class CameraTooMuchZ : public Component {
private:
    void OnCreate() override;
};

/// Keeps the lens of the camera beside it the same as another's.
class CameraCopier : public Component {
public:
    static void Describe(Fields<CameraCopier>& fields);

private:
    void OnLateUpdate() override;

    Ref<Camera> m_cameraToCopy;
};

/// Turns its object to point back at the main camera.
class CameraFacing : public Component {
private:
    void OnUpdate() override;
};

} // namespace pw
