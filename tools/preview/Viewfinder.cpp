/*
 * Points a new camera at a subject, either from a given eye or from an orbit at the distance where
 * the subject just fits the picture. AimCamera measures the world bounds, sets the angles, derives
 * the distance from them, and only then places the camera. For an orbit view it also adjusts
 * detail, fog and shadows, and in a studio the background and the sun.
 */
#include "preview/Viewfinder.h"

#include "engine/render/Camera.h"
#include "engine/render/lighting/Light.h"
#include "engine/render/lighting/RenderSettings.h"
#include "engine/render/lighting/ShadowFocus.h"
#include "engine/render/renderers/MeshRenderer.h"

#include <fmt/format.h>

namespace pw {
namespace {

// Yaw, then pitch, in degrees; AimCamera swaps them into Euler order.
constexpr Vec2 THREE_QUARTER_VIEW{35, 18};
constexpr Color STUDIO_BACKGROUND{0.55f, 0.66f, 0.8f};

// The first renderer's bounds are joined with themselves, which starts the union without a special
// case. A subject without meshes gets a box of side 2 around its position, so there is still
// something to frame.
Bounds BoundsOf(const SceneObject& subject) {
    std::optional<Bounds> all;
    for (MeshRenderer* renderer : subject.GetComponentsInChildren<MeshRenderer>()) {
        const Bounds bounds = renderer->WorldBounds();
        all = bounds.Union(all.value_or(bounds));
    }
    return all.value_or(Bounds{subject.Position() - 1.0f, subject.Position() + 1.0f});
}

/// How far back along its own axis the camera must stand from the target to see every corner.
float DistanceToFit(const Camera& camera, const Bounds& bounds, Vec3 target) {
    // Half the picture's width and height at distance 1. A corner at (x, y, z) in the camera's
    // axes lies at depth distance + z, so it fits when distance >= |x| / slope.x - z, and likewise
    // for y. With a 30 degree view and aspect 1 the slope is about 0.268, so x = 1, z = -1 needs
    // about 4.73.
    const Vec2 slope = Vec2(camera.Aspect(), 1) * std::tan(camera.FieldOfView() * DEG_TO_RAD / 2);
    float distance = 0;
    for (int corner = 0; corner < 8; ++corner) {
        // The three bits of the number choose min or max on each axis: corner 5 takes max x, min y
        // and max z.
        const Vec3 point = glm::mix(bounds.min, bounds.max, glm::bvec3(corner & 1, corner & 2, corner & 4));
        const Vec3 seen = camera.Object().InverseTransformDirection(point - target);
        distance = std::max({distance, std::abs(seen.x) / slope.x - seen.z, std::abs(seen.y) / slope.y - seen.z});
    }
    return distance;
}

/// Shows the subject in full detail and clear air, with its own shadows, however far away the camera has had to go.
void FlatterSubject(const SceneObject& subject, const Bounds& bounds) {
    for (MeshRenderer* renderer : subject.GetComponentsInChildren<MeshRenderer>()) {
        renderer->SetLodDistances({});
    }
    RenderSettings::Get().fog.enabled = false;
    SceneObject& center = *SceneObject::Create("Preview shadows");
    center.SetPosition(bounds.Center());
    // The radius is the box's whole diagonal, twice what a sphere around the box needs.
    center.AddComponent<ShadowFocus>()->SetRadius(glm::length(bounds.Size()));
}

void LightFromBehindCamera(const Camera& camera) {
    if (const Light* sun = RenderSettings::Get().FindSun()) {
        sun->Object().SetEulerAngles({45, camera.Object().EulerAngles().y + 40, 0});
    }
}

} // namespace

SceneObject& FindOrThrow(SceneObject& root, const std::string& name) {
    SceneObject* found = root.Name() == name ? &root : root.Find(name).Get();
    if (!found) {
        throw std::runtime_error(fmt::format("{} has no object \"{}\"", root.Name(), name));
    }
    return *found;
}

void AimCamera(SceneObject& subject, const Framing& framing, bool isInStudio) {
    // This has to come before the new camera is created, or it would be switched off with the
    // others.
    Camera::All().ForEach([](Camera& other) { other.SetEnabled(false); });
    SceneObject& object = *SceneObject::Create("Preview camera");
    Camera& camera = *object.AddComponent<Camera>();
    const Bounds bounds = BoundsOf(framing.focus.empty() ? subject : FindOrThrow(subject, framing.focus));
    const Vec3 target = framing.target.value_or(bounds.Center());
    camera.SetFieldOfView(framing.fieldOfView.value_or(framing.eye ? 60 : 30));
    // With a given eye nothing is fitted: clip planes, detail, fog, shadows and studio look stay
    // as they are.
    if (framing.eye) {
        object.SetPosition(*framing.eye);
        object.LookAt(target);
        return;
    }
    const Vec2 orbit = framing.orbit.value_or(THREE_QUARTER_VIEW);
    // The angles must be set before DistanceToFit, which measures along the camera's axes, and
    // before Forward is read.
    object.SetEulerAngles({orbit.y, 180 + orbit.x, 0});
    // Zoom 2 halves the distance. The floor of 0.01 keeps the near plane, a fiftieth of it, above
    // zero.
    const float distance = std::max(DistanceToFit(camera, bounds, target) / framing.zoom.value_or(1), 0.01f);
    object.SetPosition(target - object.Forward() * distance);
    camera.SetNearClip(distance / 50);
    camera.SetFarClip(distance * 3 + camera.FarClip());
    FlatterSubject(subject, bounds);
    if (isInStudio) {
        camera.SetBackgroundColor(STUDIO_BACKGROUND);
        LightFromBehindCamera(camera);
    }
}

} // namespace pw
