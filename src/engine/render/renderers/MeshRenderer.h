#pragma once

#include "engine/render/queue/RenderQueue.h"
#include "engine/render/renderers/MaterialSlots.h"
#include "engine/render/renderers/Renderer.h"

namespace pw {

/// Draws one of a model's meshes, at the level of detail that suits its distance. An empty slot is not drawn.
class MeshRenderer : public Renderer {
public:
    struct Geometry {
        /// The finest first; never empty.
        std::vector<std::shared_ptr<const Mesh>> levels;
        /// Stands in for every level in the shadow map, when there is one.
        std::shared_ptr<const Mesh> shadow;
        Bounds bounds;
    };

    static void Describe(Fields<MeshRenderer>& fields);

    void SetGeometry(std::shared_ptr<const Geometry> geometry, MaterialSlots slots);
    /// Another geometry with the same parts, such as the same mesh in other colours; the materials stay.
    void SetGeometry(std::shared_ptr<const Geometry> geometry) { m_geometry = std::move(geometry); }
    /// None before a model has given it one.
    const Geometry* GetGeometry() const { return m_geometry.get(); }
    /// Where each level ends, from the camera to the nearest point of the bounds. A level without an end has none.
    void SetLodDistances(std::vector<float> distances) { m_lodDistances = std::move(distances); }
    void SetCastsShadow(bool casts) { m_castsShadow = casts; }

    /// -1 when there is no such slot.
    int FindSlot(std::string_view name) const { return m_slots.Find(name); }
    /// These three throw when there is no such slot.
    const std::shared_ptr<Material>& SharedMaterial(int slot = 0) const { return m_slots.materials.at(slot); }
    void SetMaterial(int slot, std::shared_ptr<Material> material) { m_slots.materials.at(slot) = std::move(material); }
    /// A copy that this renderer alone uses, made on the first call.
    const std::shared_ptr<Material>& OwnMaterial(int slot = 0);

    /// Multiplies the vertex colours; unlike a material of its own, it costs no extra draw.
    Color GetTint() const { return m_tint; }
    void SetTint(Color tint) { m_tint = tint; }

    virtual Bounds WorldBounds();
    void Submit(const View& view, RenderQueue& queue) override;

protected:
    /// As of the last call of WorldBounds.
    virtual std::span<const Mat4> JointMatrices() const { return {}; }

private:
    const Mesh* LevelAt(float distance, float detailDistance) const;
    RenderQueue::Placed Place(const Mesh& mesh, const Bounds& bounds) const;

    std::shared_ptr<const Geometry> m_geometry;
    MaterialSlots m_slots;
    std::vector<float> m_lodDistances;
    Color m_tint;
    bool m_castsShadow = true;
    bool m_receivesShadows = true;

    std::vector<std::weak_ptr<Material>> m_ownMaterials;
};

} // namespace pw
