#pragma once

#include "engine/navigation/NavMeshBuilder.h"
#include "engine/scene/Component.h"

namespace pw {

/// Makes the navigation mesh when it is enabled, which is when its scene loads: from the box colliders, or the meshes,
/// of the objects on its layers, in its own scene or below itself. Agents walk on the tops of them.
class NavMeshSurface : public Component {
public:
    enum class Source { COLLIDERS, MESHES };
    enum class Reach { SCENE, CHILDREN };

    static void Describe(Fields<NavMeshSurface>& fields);

    /// Builds again from the objects as they stand now. False when they leave nowhere to stand.
    bool Build();
    /// The geometry that a build would use.
    WalkableGeometry Collect() const;
    int PolygonCount() const { return m_polygons; }

private:
    void OnEnable() override;
    void OnDisable() override;

    NavMeshMeasures Measures() const;
    void CollectFrom(const SceneObject& object, WalkableGeometry& geometry) const;

    LayerMask m_layers = LayerMask::All();
    Source m_source = Source::COLLIDERS;
    Reach m_reach = Reach::SCENE;
    // As NavMeshMeasures has them.
    float m_agentRadius = 0.5f;
    float m_agentHeight = 2;
    float m_maxClimb = 0.4f;
    float m_maxSlope = 45;
    float m_cellSize = 0.25f;
    float m_cellHeight = 0.2f;
    int m_polygons = 0;
};

} // namespace pw
