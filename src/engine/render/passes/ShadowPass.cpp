/*
 * Draws the solid parts of the queue's casters into a depth map, batch by batch, and keeps the map
 * and the list of draws between calls.
 */
#include "engine/render/passes/ShadowPass.h"

namespace pw {

void ShadowPass::Draw(Vec3 eye, const RenderQueue& queue, int mapSize) {
    if (!m_map || m_map->Size() != mapSize) {
        m_map.emplace(mapSize);
    }
    m_draws.clear();
    for (const RenderQueue::Placed& caster : queue.shadowCasters) {
        MeshDrawer::AddSolidParts(caster, m_draws);
    }
    m_map->BeginDrawing();
    // Both sides cast, because scenery lacks the faces that the road never sees.
    glDisable(GL_CULL_FACE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes the stored depths away from the light, so that lit surfaces do not shadow themselves.
    glPolygonOffset(1.5f, 3);
    const std::vector<MeshDrawer::Batch> batches = MeshDrawer::SortIntoBatches(m_draws);
    m_meshes.Load(batches, eye);
    for (const MeshDrawer::Batch batch : batches) {
        m_device.Use(*m_shader, batch[0].features);
        m_meshes.Draw(batch, eye);
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    m_map->BindForReading();
}

} // namespace pw
