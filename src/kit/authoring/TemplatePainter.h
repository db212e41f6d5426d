#pragma once

#include "base/math/Color.h"
#include "engine/scene/Component.h"

#include <memory>
#include <vector>

namespace pw {

class Template;

/// The settings of an authoring tool's brush, which scatters copies of templates over surfaces.
struct TemplatePainter : Component {
    enum class HandleType { CIRCLE, CUBE, SPHERE };
    enum class SpawnOrigin { CENTRE, BOTTOM };
    enum class RotationDirection { UP, DOWN, FORWARD, BACKWARD, RIGHT, LEFT };

    static void Describe(Fields<TemplatePainter>& fields);

    // What is painted, and where.
    std::vector<std::shared_ptr<Template>> templatesToSpawn;
    std::vector<float> randomWeights;
    Ref<SceneObject> spawnParent;
    std::vector<Ref<SceneObject>> spawnedChildren;
    LayerMask mask = LayerMask::All();
    LayerMask layersToCheckContact = LayerMask::All();
    bool snapYToSurface = false;
    bool allowOverlap = false;
    bool noContact = false;
    bool spawnOnEdge = false;
    Vec3 spawnOffset{0};
    SpawnOrigin spawnOrigin = SpawnOrigin::CENTRE;
    float spawnTime = 0.1f;
    int maxSpawnAttempts = 10;
    int maxIterations = 50;

    // The brush.
    Color handleColour{1, 0, 0, 1};
    HandleType handleType = HandleType::CIRCLE;
    float size = 1;
    float sizeIncrease = 0.1f;
    float density = 1;

    // How each copy is turned; a range is its least and greatest angle.
    bool rotateAlignToSurface = false;
    RotationDirection rotationDirection = RotationDirection::UP;
    bool randomRotEnabled = false;
    bool randomRotXEnabled = false;
    bool randomRotYEnabled = false;
    bool randomRotZEnabled = false;
    Vec2 randomRotationX{0};
    Vec2 randomRotationY{0};
    Vec2 randomRotationZ{0};

    // Which of the tool's panels are open.
    bool physicsOptions = false;
    bool contactOptions = false;
    bool editorOptions = true;
    bool spawnOptions = true;
    bool rotationOptions = false;
    bool info = false;
};

} // namespace pw
