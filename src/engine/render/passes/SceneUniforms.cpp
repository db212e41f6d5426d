/*
 * Gathers the sun, the air and the nearest local lights of one view into vectors for the shaders.
 * The constructor runs three setters that fill separate fields, so none depends on another. Light
 * positions are kept relative to the eye, and LightsReaching needs its box in that same space.
 */
#include "engine/render/passes/SceneUniforms.h"

#include "engine/render/lighting/Light.h"
#include "engine/render/lighting/RenderSettings.h"
#include "engine/render/lighting/Sky.h"
#include "engine/render/queue/View.h"

#include <glm/gtc/matrix_transform.hpp>

namespace pw {
namespace {

// For a spot, dot(cone, direction from the light) + radiance.w is 0 at the rim and 1 at 0.7 of the
// half-angle. A spot of 60 degrees has a sharpness of 1 / (cos 21 - cos 30), about 14.8. The zero
// cone and w of 1 of a point light make the same sum 1 in every direction.
SceneUniforms::LocalLight Pack(const Light& light, Vec3 eye) {
    const Vec4 place(light.Object().Position() - eye, 1 / (light.Range() * light.Range()));
    if (light.GetKind() == Light::Kind::POINT) {
        return {place, {light.Radiance(), 1}, Vec4(0)};
    }
    constexpr float FULLY_LIT = 0.7f; // of the cone's width
    const float halfAngle = light.SpotAngle() * DEG_TO_RAD / 2;
    const float sharpness = 1 / std::max(std::cos(halfAngle * FULLY_LIT) - std::cos(halfAngle), 1e-4f);
    return {place, {light.Radiance(), -std::cos(halfAngle) * sharpness}, {light.Object().Forward() * sharpness, 0}};
}

} // namespace

SceneUniforms::SceneUniforms(const View& view) : toClip(view.eyeToClip) {
    SetSun(view);
    SetAir();
    SetLocalLights(view);
}

void SceneUniforms::SetSun(const View& view) {
    // Without a sun, toSun keeps its default, whose shadow strength is 0.
    if (const Light* sun = RenderSettings::Get().FindSun()) {
        toSun = {-sun->Object().Forward(), sun->ShadowStrength()};
        sunColor = {sun->Radiance(), 0};
    }
    if (const std::optional<ShadowVolume>& shadow = view.shadow) {
        // Adds the eye back to an eye-relative position before worldToClip takes it.
        toShadow = glm::translate(shadow->worldToClip, view.eye);
        shadowShape = {shadow->texelSize, shadow->texelSize / (2 * shadow->radius), shadow->depth / shadow->radius, 0};
    }
}

void SceneUniforms::SetAir() {
    const RenderSettings& settings = RenderSettings::Get();
    const RenderSettings::Ambient& ambient = settings.ambient;
    const bool isFlat = ambient.mode == AmbientMode::FLAT;
    ambientSky = ambient.sky.ToLinear() * ambient.intensity;
    ambientEquator = isFlat ? ambientSky : ambient.equator.ToLinear() * ambient.intensity;
    ambientGround = isFlat ? ambientSky : ambient.ground.ToLinear() * ambient.intensity;

    const Sky sky = settings.sky ? *settings.sky : Sky();
    zenith = sky.zenith.WithAlpha(std::max(sky.height, 1e-3f)).ToLinear();
    horizon = sky.horizon.WithAlpha(sky.stars).ToLinear();
    sunGlow = sky.glow.ToLinear();

    const RenderSettings::Fog& fog = settings.fog;
    fogColor = (fog.color * fog.color).WithAlpha(fog.enabled ? fog.color.a : 0).ToVec4();
    fogShape = {fog.start, 1 / std::max(fog.end - fog.start, 1e-3f), fog.mode == FogMode::SMOOTH,
                settings.reflectionIntensity};
}

void SceneUniforms::SetLocalLights(const View& view) {
    std::vector<LocalLight> seen;
    Light::All().ForEach([&](const Light& light) {
        const Vec3 position = light.Object().Position();
        // A range of 0 must not get through, because Pack divides by its square.
        if (light.GetKind() != Light::Kind::DIRECTIONAL && light.Intensity() > 0 && light.Range() > 0 &&
            view.frustum.Touches({position - light.Range(), position + light.Range()})) {
            seen.push_back(Pack(light, view.eye));
        }
    });
    // Nearest to the eye first, as only the first MAX_LIGHTS are kept.
    std::ranges::sort(seen, {}, [](const LocalLight& light) { return glm::length(Vec3(light.place)); });
    std::copy_n(seen.begin(), std::min(seen.size(), MAX_LIGHTS), lights.begin());
}

unsigned SceneUniforms::LightsReaching(const Bounds& box) const {
    unsigned reaching = 0;
    for (std::size_t index = 0; index < lights.size(); ++index) {
        const LocalLight& light = lights[index];
        // The way to the nearest point of the box, zero for a light inside it. A range of 10 makes
        // place.w 0.01, so a gap of 8 gives 0.64 and reaches, while 12 gives 1.44 and does not.
        const Vec3 gap = glm::clamp(Vec3(light.place), box.min, box.max) - Vec3(light.place);
        if (light.place.w > 0 && glm::dot(gap, gap) * light.place.w < 1) {
            reaching |= 1u << index;
        }
    }
    return reaching;
}

} // namespace pw
