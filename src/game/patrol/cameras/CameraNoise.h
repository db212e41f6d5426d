#pragma once

#include "base/Ref.h"

namespace pw {

class VirtualCamera;

/// Shakes a camera for a while, with the noise that it was authored with. Its owner calls Update every frame.
class CameraNoise {
public:
    explicit CameraNoise(VirtualCamera& cam);

    void AddNoise(float seconds) { m_timer = seconds; }
    void Update();
    Ref<VirtualCamera> GetCamera() const { return m_camera; }

private:
    Ref<VirtualCamera> m_camera;
    float m_frequency;
    float m_amplitude;
    float m_timer = 0;
};

} // namespace pw
