/*
 * Merges the surface pass's blended meshes and the queue's shapes into one sorted list, cuts it
 * into runs that can each be one draw, and loads the data of all runs before the first is drawn.
 * The runs are spans over m_items, so the list must not change until they are drawn. Loading and
 * drawing follow the same order, because two counters alone tell where the next run's data begins.
 */
#include "engine/render/passes/BlendedPass.h"

namespace pw {
namespace {

/// Far things are sorted in broad bands only, so that like ones end up side by side. Nobody sees the difference there.
float BandOf(float distance) {
    // The starts must fall, so that the first match is the farthest band: 120 and 380 both give
    // 100, while 20 stays exact.
    for (const float start : {400.0f, 100.0f, 35.0f}) {
        if (distance >= start) {
            return start;
        }
    }
    return distance;
}

} // namespace

auto BlendedPass::Item::SortKey() const {
    // Shapes take the largest kind, which puts them after the meshes of an equal band.
    const auto kind = mesh ? std::pair(mesh->placed->mesh->Life().Index(), mesh->firstIndex) : std::pair(~0u, 0u);
    // Smaller keys draw first, so distances are negated, and what is on top comes last whatever
    // its sorting order.
    return std::tuple(shape && shape->paint.onTop, sortingOrder, -BandOf(distance), kind, -distance, shape, mesh);
}

bool BlendedPass::Item::Joins(const Item& other) const {
    return mesh ? other.mesh && mesh->BatchKey() == other.mesh->BatchKey()
                : other.shape && shape->paint == other.shape->paint;
}

void BlendedPass::Draw(Vec3 eye, const RenderQueue& queue) {
    Sort(queue);
    FindRuns();
    LoadShapes(queue, eye);
    LoadMeshes(eye);
    // What lies flat on a surface must win against it.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(-0.5f, -2);
    for (const std::span<const Item> run : m_runs) {
        run[0].mesh ? DrawMeshes() : DrawShapes(run);
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
}

void BlendedPass::FindRuns() {
    m_runs.clear();
    for (auto first = m_items.begin(); first != m_items.end();) {
        // Starting at first + 1 keeps a run from being empty, which the reads of run[0] rely on.
        const auto end =
            std::find_if_not(first + 1, m_items.end(), [&](const Item& item) { return first->Joins(item); });
        m_runs.emplace_back(std::exchange(first, end), end);
    }
}

void BlendedPass::Sort(const RenderQueue& queue) {
    m_items.clear();
    for (const MeshDraw& mesh : m_surfaces.BlendedDraws()) {
        m_items.push_back({&mesh, nullptr, mesh.placed->sortingOrder, mesh.distance});
    }
    for (const RenderQueue::Shape& shape : queue.shapes) {
        m_items.push_back({nullptr, &shape, shape.sortingOrder, shape.distance});
    }
    std::ranges::sort(m_items, {}, &Item::SortKey);
}

void BlendedPass::LoadShapes(const RenderQueue& queue, Vec3 eye) {
    // Vertices keep the queue's order, since the indices refer to it; only the indices are put in
    // drawing order.
    m_vertices = queue.shapeVertices;
    for (RenderQueue::ShapeVertex& vertex : m_vertices) {
        vertex.position -= eye;
    }
    m_indices.clear();
    for (const Item& item : m_items) {
        if (item.shape) {
            const auto indices = std::span(queue.shapeIndices).subspan(item.shape->firstIndex, item.shape->indexCount);
            m_indices.insert(m_indices.end(), indices.begin(), indices.end());
        }
    }
    m_shapes.Load(m_vertices, m_indices);
    m_nextIndex = 0;
}

void BlendedPass::LoadMeshes(Vec3 eye) {
    m_meshDraws.clear();
    m_batches.clear();
    m_nextBatch = 0;
    // Copied in full first, because the batches point into m_meshDraws, and growth would move it.
    for (const Item& item : m_items) {
        if (item.mesh) {
            m_meshDraws.push_back(*item.mesh);
        }
    }
    // Runs are consecutive items, so each run's meshes follow each other here too.
    std::size_t first = 0;
    for (const std::span<const Item> run : m_runs) {
        if (run[0].mesh) {
            m_batches.emplace_back(m_meshDraws.data() + first, run.size());
            first += run.size();
        }
    }
    m_meshes.Load(m_batches, eye);
}

void BlendedPass::DrawMeshes() {
    m_surfaces.Draw(m_batches.at(m_nextBatch++));
}

void BlendedPass::DrawShapes(std::span<const Item> run) {
    // Runs of 18 and then 6 indices start at 0 and 18.
    const std::uint32_t firstIndex = m_nextIndex;
    for (const Item& item : run) {
        m_nextIndex += item.shape->indexCount;
    }
    m_shapes.DrawInWorld(run[0].shape->paint, firstIndex, m_nextIndex - firstIndex);
}

} // namespace pw
