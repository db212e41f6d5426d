/*
 * Queues one mesh of the geometry for the camera's picture and, apart from that, one for the
 * shadow map. Submit picks the level by distance, and Place gathers what both entries need.
 * WorldBounds has to run before Place, because JointMatrices answers as of its last call.
 */
#include "engine/render/renderers/MeshRenderer.h"

#include "engine/fields/Fields.h"
#include "engine/render/renderers/Outline.h"

namespace pw {

PW_REGISTER(MeshRenderer);

void MeshRenderer::Describe(Fields<MeshRenderer>& fields) {
    fields.Inherit<Renderer>();
    fields.Carry(&MeshRenderer::m_geometry);
    fields.Add("materials", &MeshRenderer::m_slots);
    fields.Add("lodDistances", &MeshRenderer::m_lodDistances);
    fields.Add("tint", &MeshRenderer::m_tint);
    fields.Add("castsShadow", &MeshRenderer::m_castsShadow);
    fields.Add("receivesShadows", &MeshRenderer::m_receivesShadows);
}

void MeshRenderer::SetGeometry(std::shared_ptr<const Geometry> geometry, MaterialSlots slots) {
    m_geometry = std::move(geometry);
    m_slots = std::move(slots);
}

const std::shared_ptr<Material>& MeshRenderer::OwnMaterial(int slot) {
    std::shared_ptr<Material>& material = m_slots.materials.at(slot);
    m_ownMaterials.resize(m_slots.materials.size());
    // A material counts as the renderer's own only while the slot still holds the very copy that
    // was made here. Once another has been set, the next call copies that one; an empty slot gets
    // a default material.
    if (!material || m_ownMaterials[slot].lock() != material) {
        material = std::make_shared<Material>(material ? *material : Material());
        m_ownMaterials[slot] = material;
    }
    return material;
}

Bounds MeshRenderer::WorldBounds() {
    return (m_geometry ? m_geometry->bounds : Bounds()).Transformed(Object().LocalToWorld());
}

void MeshRenderer::Submit(const View& view, RenderQueue& queue) {
    const Bounds bounds = WorldBounds();
    const Mesh* mesh = LevelAt(view.DistanceTo(bounds), view.detailDistance);
    if (!mesh) {
        return;
    }
    // The two tests are separate because a mesh outside the picture can still throw its shadow
    // into it.
    if (view.frustum.Touches(bounds)) {
        queue.meshes.emplace_back(Place(*mesh, bounds)).outline = Outline::Around(Object());
    }
    if (m_castsShadow && view.MayShowShadowOf(bounds)) {
        queue.shadowCasters.push_back(Place(m_geometry->shadow ? *m_geometry->shadow : *mesh, bounds));
    }
}

const Mesh* MeshRenderer::LevelAt(float distance, float detailDistance) const {
    for (std::size_t level = 0; m_geometry && level < m_geometry->levels.size(); ++level) {
        const bool isCoarsest = level + 1 == m_geometry->levels.size();
        // The coarsest level's end is not scaled, so detailDistance does not move the point where
        // the mesh vanishes. With ends at 10 and 30 and a detailDistance of 2, the first level
        // lasts to 20 and the second to 30.
        if (level >= m_lodDistances.size() || distance < m_lodDistances[level] * (isCoarsest ? 1 : detailDistance)) {
            return m_geometry->levels[level].get();
        }
    }
    return nullptr;
}

RenderQueue::Placed MeshRenderer::Place(const Mesh& mesh, const Bounds& bounds) const {
    // The entry only points at the mesh, so the geometry has to outlive it. A negative determinant
    // means a mirrored object, such as one scaled by -1 along x alone, whose triangles wind the
    // other way.
    return {.mesh = &mesh,
            .toWorld = Object().LocalToWorld(),
            .joints = mesh.influences.empty() ? std::span<const Mat4>() : JointMatrices(),
            .materials = m_slots.materials,
            .tint = m_tint == Color::WHITE ? Vec4(1) : m_tint.ToLinear(),
            .bounds = bounds,
            .sortingOrder = GetSortingOrder(),
            .receivesShadows = m_receivesShadows,
            .isMirrored = glm::determinant(glm::mat3(Object().LocalToWorld())) < 0};
}

} // namespace pw
