/*
 * Opens a shape in the queue for the renderers built on it. They add their vertices only after
 * BeginShape has returned true; on false nothing has been queued.
 */
#include "engine/render/renderers/ShapeRenderer.h"

#include "engine/fields/Fields.h"
#include "engine/render/Sprite.h"
#include "engine/render/queue/RenderQueue.h"

namespace pw {

void ShapeRenderer::Describe(Fields<ShapeRenderer>& fields) {
    fields.Inherit<Renderer>();
    fields.Add("sprite", &ShapeRenderer::m_sprite);
    fields.Add("material", &ShapeRenderer::m_material);
    fields.Add("additive", &ShapeRenderer::m_additive);
    fields.Add("onTop", &ShapeRenderer::m_onTop);
}

bool ShapeRenderer::BeginShape(const View& view, RenderQueue& queue, const Bounds& bounds) const {
    if (!view.frustum.Touches(bounds)) {
        return false;
    }
    // A sprite's texture goes before the material's, and with neither there is none.
    const Texture* texture = m_sprite ? m_sprite->GetTexture().get() : m_material ? m_material->texture.get() : nullptr;
    const bool isAdditive = m_additive || (m_material && m_material->blend == Blend::ADDITIVE);
    // The distance is to the centre of the bounds, so the shape is sorted as a whole.
    queue.BeginShape({texture, isAdditive ? Blend::ADDITIVE : Blend::ALPHA, m_onTop}, GetSortingOrder(),
                     glm::distance(view.eye, bounds.Center()));
    return true;
}

} // namespace pw
