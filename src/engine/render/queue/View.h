#pragma once

#include "engine/render/queue/Frustum.h"
#include "engine/scene/Layer.h"

#include <optional>

namespace pw {

class Camera;
struct Quality;

/// The ball of the world that the sun's shadow map covers in one picture.
struct ShadowVolume {
    /// It moves in whole texels and never turns with the camera, so that the edges of shadows stand still.
    ShadowVolume(Vec3 center, float radius, Quat sunRotation, int mapSize);

    Vec3 center;
    float radius;
    float texelSize;
    float depth;
    Vec3 lightDirection;
    Mat4 worldToClip;
    Frustum frustum;
};

/// What one camera sees in one picture.
struct View {
    /// `sceneScale` is the share of the display's width and height that the picture is drawn at.
    View(const Camera& camera, const Quality& quality, float sceneScale = 1);

    /// To the nearest point of the box.
    float DistanceTo(const Bounds& box) const { return glm::distance(eye, glm::clamp(eye, box.min, box.max)); }
    /// Roughly how much of the picture's height the box's diagonal would span.
    float ShareOfHeight(const Bounds& box) const;
    bool MayLieInShadow(const Bounds& box) const;
    bool MayShowShadowOf(const Bounds& box) const;

    Vec3 eye;
    Vec3 right;
    Vec3 up;
    Vec3 forward;
    LayerMask layers;
    /// For points that are measured from the eye, along the world's axes.
    Mat4 eyeToClip;
    Frustum frustum;
    std::optional<ShadowVolume> shadow;
    /// What the distances between a mesh's levels of detail are multiplied by.
    float detailDistance;
};

} // namespace pw
