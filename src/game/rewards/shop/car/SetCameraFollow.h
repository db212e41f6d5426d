#pragma once

#include "engine/scene/Component.h"

namespace pw {

class VirtualCamera;

/// Draws a camera to its own pose. Each body has its own marks, so the view glides over when the body changes.
class SetCameraFollow : public Component {
public:
    static void Describe(Fields<SetCameraFollow>& fields);

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnScreenShown(bool shown);
    void Approach(float moveShare, float turnShare);

    Ref<VirtualCamera> m_camera;
};

} // namespace pw
