/*
 * Turns an object's transform, size and pivot into one quad, which is queued unless it is fully
 * transparent or out of sight.
 */
#include "engine/render/renderers/SpriteRenderer.h"

#include "engine/fields/Fields.h"
#include "engine/render/queue/RenderQueue.h"

namespace pw {

PW_REGISTER(SpriteRenderer);

void SpriteRenderer::Describe(Fields<SpriteRenderer>& fields) {
    fields.Inherit<ShapeRenderer>();
    fields.Add("color", &SpriteRenderer::m_color);
    fields.Add("size", &SpriteRenderer::m_size);
    fields.Add("pivot", &SpriteRenderer::m_pivot);
    fields.Add("billboard", &SpriteRenderer::m_billboard);
}

void SpriteRenderer::Submit(const View& view, RenderQueue& queue) {
    const Mat4& toWorld = Object().LocalToWorld();
    // A billboard takes the camera's axes but keeps the object's scale, which is the length of its
    // matrix columns.
    const Vec3 right = (m_billboard ? view.right * glm::length(toWorld[0]) : Vec3(toWorld[0])) * m_size.x;
    const Vec3 up = (m_billboard ? view.up * glm::length(toWorld[1]) : Vec3(toWorld[1])) * m_size.y;
    // The pivot is the part of the picture that sits on the object: with a width of 2 and a pivot
    // x of 0, the centre moves 1 along the right axis.
    const Vec3 center = Object().Position() + right * (0.5f - m_pivot.x) + up * (0.5f - m_pivot.y);
    const Vec3 reach = (glm::abs(right) + glm::abs(up)) / 2.0f;
    if (m_color.a > 0 && BeginShape(view, queue, {center - reach, center + reach})) {
        queue.AddQuad(center, right / 2.0f, up / 2.0f, Tinted(m_color));
    }
}

} // namespace pw
