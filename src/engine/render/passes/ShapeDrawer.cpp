/*
 * Streams triangles into one pair of buffers and draws them with a shader variant that Use picks
 * by texture. Load and DrawOverlay fill the same buffers, so after an overlay the world's shapes
 * must be loaded again before DrawInWorld.
 */
#include "engine/render/passes/ShapeDrawer.h"

#include "engine/render/DrawList2D.h"
#include "engine/render/Texture.h"

namespace pw {

void ShapeDrawer::Load(std::span<const RenderQueue::ShapeVertex> vertices, std::span<const std::uint32_t> indices) {
    using Vertex = RenderQueue::ShapeVertex;
    // The vertex array records which index buffer is bound, so it has to be bound before the
    // upload.
    glBindVertexArray(m_layout);
    Upload(GL_ELEMENT_ARRAY_BUFFER, m_indices, indices);
    Upload(GL_ARRAY_BUFFER, m_vertices, vertices);
    FeedAttribute(0, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    FeedAttribute(1, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
    FeedAttribute(2, 4, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, color));
    FeedAttribute(3, 1, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, edge));
}

void ShapeDrawer::DrawInWorld(const RenderQueue::Paint& paint, std::uint32_t firstIndex, std::uint32_t indexCount) {
    Use(paint.texture, With(Feature::IN_WORLD)).Set("finish", Vec4(0, 0, 0, paint.blend != Blend::ADDITIVE));
    glBindVertexArray(m_layout);
    glDisable(GL_CULL_FACE);
    glDepthFunc(paint.onTop ? GL_ALWAYS : GL_LEQUAL);
    m_device.DrawIndexed(firstIndex, indexCount);
    // Puts back the usual depth test, which a shape on top had switched to GL_ALWAYS.
    glDepthFunc(GL_LEQUAL);
}

void ShapeDrawer::DrawOverlay(const DrawList2D& list, glm::ivec2 origin, glm::ivec2 size) {
    using Vertex = DrawList2D::Vertex;
    glBindVertexArray(m_layout);
    Upload(GL_ELEMENT_ARRAY_BUFFER, m_indices, list.indices);
    Upload(GL_ARRAY_BUFFER, m_vertices, list.vertices);
    FeedAttribute(0, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    FeedAttribute(1, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
    FeedAttribute(2, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
    FeedAttribute(3, 1, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, edge));

    glViewport(origin.x, origin.y, size.x, size.y);
    glDisable(GL_CULL_FACE);
    // DrawInWorld leaves blending as it finds it, but an overlay turns it on and off itself.
    glEnable(GL_BLEND);
    glEnable(GL_SCISSOR_TEST);
    for (const DrawList2D::Batch& batch : list.batches) {
        const glm::ivec2 low = glm::round(glm::clamp(batch.clip.min, Vec2(0), Vec2(size)));
        // Clamped to low as well, since glScissor refuses a negative size: a clip from 50 to 30
        // becomes 0 wide at 50.
        const glm::ivec2 high = glm::round(glm::clamp(batch.clip.max, Vec2(low), Vec2(size)));
        glScissor(origin.x + low.x, origin.y + low.y, high.x - low.x, high.y - low.y);
        // Clip space is 2 across, so in a picture 800 wide each pixel takes 0.0025.
        Use(batch.texture, 0).Set("finish", Vec4(2.0f / Vec2(size), 0, 1));
        m_device.DrawIndexed(batch.firstIndex, batch.indexCount);
    }
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
}

// Without a texture, the features stay as given and nothing is bound.
Program& ShapeDrawer::Use(const Texture* texture, Features features) {
    if (texture) {
        m_device.Bind(PICTURE_UNIT, *texture);
        features |=
            With(texture->GetFormat() == Texture::Format::DISTANCE ? Feature::DISTANCE_FIELD : Feature::TEXTURED);
    }
    return m_device.Use(*m_shader, features);
}

} // namespace pw
