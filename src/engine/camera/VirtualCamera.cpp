/*
 * Moves a virtual camera towards its targets and records the result as a shot for the brains.
 * Track takes the position from the follow target, then the aim from lookAt or else the follow
 * target's rotation, eases both by their damping, and adds shake last.
 */
#include "engine/camera/VirtualCamera.h"

#include "engine/camera/CameraSystem.h"
#include "engine/fields/Fields.h"
#include "engine/scene/World.h"

namespace pw {
namespace {

/// The share of a gap that is closed in one step, such that 99% of it is gone after the damping time.
float CatchUp(float damping, float seconds) {
    // With a damping of 1 second, a step of 0.5 closes 90% of the gap and another closes 90% of
    // the rest. That leaves 1%, as one step of a full second would, so the easing does not depend
    // on the frame rate.
    return damping > 0 ? 1 - std::pow(0.01f, seconds / damping) : 1;
}

/// Waves of unrelated lengths, which never visibly repeat.
Vec3 Wobble(float time) {
    const Vec3 phase = time * Vec3(7.1f, 5.3f, 6.2f) + Vec3(0, 2, 4);
    // The weights add up to 1, so no axis goes beyond 1 either way and noiseAmplitude bounds the
    // angle.
    return 0.6f * glm::sin(phase) + 0.4f * glm::sin(phase * 2.37f);
}

} // namespace

PW_REGISTER(VirtualCamera);

Shot Shot::Blend(const Shot& from, const Shot& to, float t) {
    return {Lerp(from.position, to.position, t), Slerp(from.rotation, to.rotation, t),
            Lerp(from.fieldOfView, to.fieldOfView, t), Lerp(from.nearClip, to.nearClip, t),
            Lerp(from.farClip, to.farClip, t)};
}

void VirtualCamera::Describe(Fields<VirtualCamera>& fields) {
    fields.Add("priority", &VirtualCamera::priority);
    fields.Add("follow", &VirtualCamera::follow);
    fields.Add("followOffset", &VirtualCamera::followOffset);
    fields.Add("followRotation", &VirtualCamera::followRotation);
    fields.Add("binding", &VirtualCamera::binding);
    fields.Add("damping", &VirtualCamera::damping);
    fields.Add("lookAt", &VirtualCamera::lookAt);
    fields.Add("lookAtOffset", &VirtualCamera::lookAtOffset);
    fields.Add("aimDamping", &VirtualCamera::aimDamping);
    fields.Add("fieldOfView", &VirtualCamera::fieldOfView);
    fields.Add("nearClip", &VirtualCamera::nearClip);
    fields.Add("farClip", &VirtualCamera::farClip);
    fields.Add("noiseAmplitude", &VirtualCamera::noiseAmplitude);
    fields.Add("noiseFrequency", &VirtualCamera::noiseFrequency);
}

void VirtualCamera::OnTargetWarped(Vec3 offset) {
    if (follow) {
        // Camera and shot jump along with the target, so the gap that damping closes stays the
        // same and no swoop is seen.
        Object().Move(offset);
        m_shot.position += offset;
    }
}

void VirtualCamera::OnEnable() {
    World::Get<CameraSystem>().cameras.Add(*this);
    Snap();
}

void VirtualCamera::OnDisable() {
    World::Get<CameraSystem>().cameras.Remove(*this);
}

void VirtualCamera::Track(float seconds) {
    // The first step with a target after one without goes all the way to it, whatever the damping.
    const bool isSettled = std::exchange(m_isSettled, static_cast<bool>(follow) || static_cast<bool>(lookAt));
    const auto share = [&](float time) { return isSettled ? CatchUp(time, seconds) : 1; };
    Vec3 position = Object().Position();
    Quat aim = Object().Rotation();
    if (follow) {
        const Quat bound = BoundRotation();
        const Vec3 goal = follow->Position() + bound * followOffset;
        position = glm::mix(position, goal, Vec3(share(damping.x), share(damping.y), share(damping.z)));
        aim = bound * Euler(followRotation);
        Object().SetPosition(position);
    }
    if (lookAt) {
        const Vec3 up = follow && binding == Binding::FULL ? follow->Up() : Axis::UP;
        // The position is already damped here, so the camera aims from where it is and not from
        // where it is heading. This replaces the aim from followRotation.
        aim = LookRotation(lookAt->Position() + lookAtOffset - position, up);
    }
    if (follow || lookAt) {
        Object().SetRotation(Slerp(Object().Rotation(), aim, share(aimDamping)));
    }
    m_noiseTime = noiseAmplitude != 0 ? m_noiseTime + seconds * noiseFrequency : 0;
    // The shake goes only into the shot; on the object it would be read back as the start of the
    // next step's Slerp.
    const Quat shake = noiseAmplitude != 0 ? Euler(Wobble(m_noiseTime) * noiseAmplitude) : NO_ROTATION;
    m_shot = {position, Object().Rotation() * shake, fieldOfView, nearClip, farClip};
}

Quat VirtualCamera::BoundRotation() const {
    // Only the heading counts, so the offset swings round with the target but does not tilt with
    // it. The caller must have checked that follow is set.
    if (binding == Binding::YAW) {
        return Euler(0, follow->EulerAngles().y, 0);
    }
    return binding == Binding::FULL ? follow->Rotation() : NO_ROTATION;
}

} // namespace pw
