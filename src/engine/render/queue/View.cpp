/*
 * Works out what a camera sees and where the sun's shadow map lies, and answers which boxes matter
 * to either. The shadow volume is a ball around the focus, or ahead of the camera if there is
 * none.
 */
#include "engine/render/queue/View.h"

#include "engine/render/Camera.h"
#include "engine/render/Quality.h"
#include "engine/render/lighting/Light.h"
#include "engine/render/lighting/RenderSettings.h"
#include "engine/render/lighting/ShadowFocus.h"

#include <glm/gtc/matrix_transform.hpp>

namespace pw {
namespace {

/// How far towards the sun, beyond the ball, things still cast into it.
constexpr float CASTER_REACH = 60;

std::optional<ShadowVolume> FitShadows(const Camera& camera, int mapSize) {
    const RenderSettings& settings = RenderSettings::Get();
    const Light* sun = settings.FindSun();
    const ShadowFocus* focus = ShadowFocus::Current();
    const float radius = focus ? focus->Radius() : settings.shadowDistance / 2;
    // No volume is made for a radius of 0, which would make the texel size 0 and a divisor below.
    if (!sun || sun->ShadowStrength() <= 0 || radius <= 0) {
        return std::nullopt;
    }
    // The ball reaches a little behind the camera, because shadows fade towards its rim.
    const Vec3 ahead = camera.Object().Position() + camera.Object().Forward() * radius * 0.8f;
    return ShadowVolume(focus ? focus->Object().Position() : ahead, radius, sun->Object().Rotation(), mapSize);
}

} // namespace

ShadowVolume::ShadowVolume(Vec3 center, float radius, Quat sunRotation, int mapSize)
    : center(center),
      radius(radius),
      texelSize(2 * radius / static_cast<float>(mapSize)),
      depth(2 * radius + CASTER_REACH),
      lightDirection(sunRotation * Axis::FORWARD) {
    const Quat toLight = glm::conjugate(sunRotation);
    // Moves the centre in whole texels along the light's axes, so that shadow edges do not crawl
    // as the camera moves. With texels of 0.1, 3.27 becomes 3.3.
    const Vec3 snapped = glm::round(toLight * center / texelSize) * texelSize;
    // The near plane lies behind the centre, towards the sun: a radius of 20 gives -80 to 20, a
    // depth of 100.
    worldToClip = glm::orthoLH_NO(-radius, radius, -radius, radius, radius - depth, radius) *
                  glm::translate(Mat4(1), -snapped) * glm::mat4_cast(toLight);
    frustum = Frustum(worldToClip);
}

// eyeToClip only turns and projects, so it takes positions relative to the eye.
View::View(const Camera& camera, const Quality& quality, float sceneScale)
    : eye(camera.Object().Position()),
      right(camera.Object().Right()),
      up(camera.Object().Up()),
      forward(camera.Object().Forward()),
      layers(camera.CullingMask()),
      eyeToClip(camera.Projection() * glm::mat4_cast(glm::conjugate(camera.Object().Rotation()))),
      frustum(glm::translate(eyeToClip, -eye)),
      shadow(FitShadows(camera, quality.ShadowMapSizeAt(sceneScale))),
      detailDistance(quality.detailDistance) {}

float View::ShareOfHeight(const Bounds& box) const {
    // For a perspective camera this is the distance ahead. Behind the eye it is negative, and the
    // floor below then makes the share very large.
    const float divisor = (eyeToClip * Vec4(box.Center() - eye, 1)).w;
    return glm::length(box.Extents()) * (eyeToClip * Vec4(up, 0)).y / std::max(divisor, 1e-3f);
}

bool View::MayLieInShadow(const Bounds& box) const {
    // Measures from the ball's centre to the nearest point of the box, 0 if the centre is inside.
    return shadow && glm::distance(shadow->center, glm::clamp(shadow->center, box.min, box.max)) < shadow->radius;
}

bool View::MayShowShadowOf(const Bounds& box) const {
    if (!shadow || !shadow->frustum.Touches(box)) {
        return false;
    }
    // A caster out of sight can still throw a shadow into the picture, so its box is swept along
    // the light.
    const Vec3 throwOfShadow = shadow->lightDirection * shadow->depth;
    return frustum.TouchesSwept(box, throwOfShadow);
}

} // namespace pw
