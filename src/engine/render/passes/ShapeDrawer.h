#pragma once

#include "engine/render/Shader.h"
#include "engine/render/gl/GraphicsDevice.h"
#include "engine/render/queue/RenderQueue.h"

namespace pw {

struct DrawList2D;

/// Draws unlit, blended triangles: the shapes of a render queue, or a 2D list over the whole picture.
class ShapeDrawer {
public:
    explicit ShapeDrawer(GraphicsDevice& device) : m_device(device) {}

    void Load(std::span<const RenderQueue::ShapeVertex> vertices, std::span<const std::uint32_t> indices);
    /// A run of what was loaded last.
    void DrawInWorld(const RenderQueue::Paint& paint, std::uint32_t firstIndex, std::uint32_t indexCount);

    /// Into the bound framebuffer, in which the screen has this origin and size.
    void DrawOverlay(const DrawList2D& list, glm::ivec2 origin, glm::ivec2 size);

private:
    Program& Use(const Texture* texture, Features features);

    GraphicsDevice& m_device;
    std::shared_ptr<Shader> m_shader = Shader::Require("Shaders/Shape");
    GlVertexArray m_layout;
    GlBuffer m_vertices;
    GlBuffer m_indices;
};

} // namespace pw
