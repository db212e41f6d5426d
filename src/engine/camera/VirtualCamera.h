#pragma once

#include "engine/scene/Component.h"

namespace pw {

/// A pose and a lens: what a camera needs to take one picture.
struct Shot {
    static Shot Blend(const Shot& from, const Shot& to, float t);

    Vec3 position{0};
    Quat rotation = NO_ROTATION;
    float fieldOfView = 60; // vertical
    float nearClip = 0.3f;
    float farClip = 1500;
};

/// One way to film the scene. It draws nothing itself: the CameraBrain takes its shot from the enabled one with the
/// highest priority. With no target to follow or look at, it keeps the position or rotation that it is given.
class VirtualCamera : public Component {
public:
    /// How much of the followed object's rotation turns the offset, and the camera when it looks at nothing.
    enum class Binding { WORLD, YAW, FULL };

    static void Describe(Fields<VirtualCamera>& fields);

    /// Tells the camera that its target has jumped, so that it jumps along.
    void OnTargetWarped(Vec3 offset);
    /// Skips the damping once.
    void Snap() { m_isSettled = false; }
    const Shot& CurrentShot() const { return m_shot; }

    int priority = 0;

    Ref<SceneObject> follow;
    Vec3 followOffset{0};
    Binding binding = Binding::WORLD;
    /// For each world axis, about the seconds that it takes to catch up.
    Vec3 damping{0};

    Ref<SceneObject> lookAt;
    Vec3 lookAtOffset{0};
    /// The direction to face, as Euler angles on top of the binding, while it follows and has nothing to look at.
    Vec3 followRotation{0};
    float aimDamping = 0;

    float fieldOfView = 60;
    float nearClip = 0.3f;
    float farClip = 1500;

    /// Shake: at amplitude 1, about a degree.
    float noiseAmplitude = 0;
    float noiseFrequency = 1;

private:
    friend class CameraSystem;

    void OnEnable() override;
    void OnDisable() override;
    void Track(float seconds);
    Quat BoundRotation() const;

    Shot m_shot;
    float m_noiseTime = 0;
    bool m_isSettled = false;
};

} // namespace pw
