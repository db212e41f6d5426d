#pragma once

#include "engine/render/Shader.h"
#include "engine/render/gl/ShadowMap.h"
#include "engine/render/passes/MeshDrawer.h"

#include <optional>

namespace pw {

/// Draws the shadow casters as the sun sees them.
class ShadowPass {
public:
    ShadowPass(GraphicsDevice& device, MeshDrawer& meshes) : m_device(device), m_meshes(meshes) {}

    /// Into a map with `mapSize` texels a side, made anew when the size changes. Leaves the map ready for surfaces to
    /// read, and its own framebuffer bound.
    void Draw(Vec3 eye, const RenderQueue& queue, int mapSize);

private:
    GraphicsDevice& m_device;
    MeshDrawer& m_meshes;
    std::optional<ShadowMap> m_map;
    std::shared_ptr<Shader> m_shader = Shader::Require("Shaders/Shadow");
    std::vector<MeshDraw> m_draws;
};

} // namespace pw
