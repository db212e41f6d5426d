#pragma once

#include "engine/render/passes/ShapeDrawer.h"
#include "engine/render/passes/SurfacePass.h"

namespace pw {

/// Draws blended meshes and shapes together: by sorting order, and then from the back to the front. Neighbours in that
/// order that are alike become one draw.
class BlendedPass {
public:
    BlendedPass(SurfacePass& surfaces, MeshDrawer& meshes, ShapeDrawer& shapes)
        : m_surfaces(surfaces), m_meshes(meshes), m_shapes(shapes) {}

    void Draw(Vec3 eye, const RenderQueue& queue);

private:
    /// Either a mesh or a shape.
    struct Item {
        const MeshDraw* mesh = nullptr;
        const RenderQueue::Shape* shape = nullptr;
        int sortingOrder = 0;
        float distance = 0;

        auto SortKey() const;
        bool Joins(const Item& other) const;
    };

    void Sort(const RenderQueue& queue);
    /// Splits the items into runs that are one draw each.
    void FindRuns();
    void LoadShapes(const RenderQueue& queue, Vec3 eye);
    /// Lays the meshes of each run side by side, as the batches that they are drawn as.
    void LoadMeshes(Vec3 eye);
    /// The next run of meshes.
    void DrawMeshes();
    void DrawShapes(std::span<const Item> run);

    SurfacePass& m_surfaces;
    MeshDrawer& m_meshes;
    ShapeDrawer& m_shapes;
    std::vector<Item> m_items;
    std::vector<std::span<const Item>> m_runs;
    /// Each run of meshes in turn.
    std::vector<MeshDraw> m_meshDraws;
    std::vector<MeshDrawer::Batch> m_batches;
    std::size_t m_nextBatch = 0;
    std::vector<RenderQueue::ShapeVertex> m_vertices;
    std::vector<std::uint32_t> m_indices;
    std::uint32_t m_nextIndex = 0;
};

} // namespace pw
