/*
 * Takes over a camera's noise settings and writes them back only while a timer runs.
 */
#include "game/patrol/cameras/CameraNoise.h"

#include "engine/camera/VirtualCamera.h"
#include "engine/scene/Time.h"

namespace pw {

// Zeroing the camera's own values keeps it still until AddNoise is called.
CameraNoise::CameraNoise(VirtualCamera& cam)
    : m_camera(cam),
      m_frequency(std::exchange(cam.noiseFrequency, 0)),
      m_amplitude(std::exchange(cam.noiseAmplitude, 0)) {}

void CameraNoise::Update() {
    const bool isShaking = m_timer > 0;
    // With 0.01 s left and a 0.016 s frame, this update still shakes and the next one stops.
    m_timer -= isShaking ? Time::DeltaTime() : 0;
    m_camera->noiseFrequency = isShaking ? m_frequency : 0;
    m_camera->noiseAmplitude = isShaking ? m_amplitude : 0;
}

} // namespace pw
