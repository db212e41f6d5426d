#pragma once

#include "engine/render/Shader.h"
#include "engine/render/passes/MeshDrawer.h"

namespace pw {

/// Draws outlines: each mesh marks its own pixels in the stencil, and then a swollen copy fills those around them.
class OutlinePass {
public:
    OutlinePass(GraphicsDevice& device, MeshDrawer& meshes) : m_device(device), m_meshes(meshes) {}

    void Draw(Vec3 eye, const RenderQueue& queue, float aspect);

private:
    void DrawSwollen(std::span<const MeshDraw> draws, Vec3 eye, Vec2 widthUnit);

    GraphicsDevice& m_device;
    MeshDrawer& m_meshes;
    std::shared_ptr<Shader> m_shader = Shader::Require("Shaders/Outline");
};

} // namespace pw
