#pragma once

#include "base/math/Geometry.h"

#include <array>
#include <vector>

namespace pw {

struct View;

/// The light and air of one view, laid out as the block in "Shaders/Scene", which says what each number means.
struct SceneUniforms {
    static constexpr std::size_t MAX_LIGHTS = 4;

    struct LocalLight {
        Vec4 place;
        Vec4 radiance;
        Vec4 cone;
    };

    /// Neither lit nor seen from anywhere.
    SceneUniforms() = default;
    explicit SceneUniforms(const View& view);

    /// One bit for each of `lights` that reaches the box, which is measured from the camera.
    unsigned LightsReaching(const Bounds& box) const;
    bool HasStars() const { return horizon.w > 0; }

    Mat4 toClip;
    Mat4 toShadow;
    Vec4 toSun{0, 1, 0, 0};
    Vec4 sunColor;
    Vec4 ambientSky;
    Vec4 ambientEquator;
    Vec4 ambientGround;
    Vec4 zenith;
    Vec4 horizon;
    Vec4 sunGlow;
    Vec4 fogColor;
    Vec4 fogShape;
    Vec4 shadowShape;
    std::array<LocalLight, MAX_LIGHTS> lights;

private:
    void SetSun(const View& view);
    void SetAir();
    void SetLocalLights(const View& view);
};

} // namespace pw
