#pragma once

#include "engine/render/Shader.h"
#include "engine/render/passes/MeshDrawer.h"

namespace pw {

struct SceneUniforms;

/// Draws meshes with their materials, each with the cheapest variant of the shader that will do.
class SurfacePass {
public:
    SurfacePass(GraphicsDevice& device, MeshDrawer& meshes);

    /// Sorts the parts of the queue's meshes into opaque and blended ones.
    void Prepare(const View& view, const SceneUniforms& scene, const RenderQueue& queue);
    /// Takes draws whose features are already chosen, as seen from this eye.
    void Prepare(std::span<const MeshDraw> draws, Vec3 eye);
    void DrawOpaque();
    std::span<const MeshDraw> BlendedDraws() const { return m_blended; }
    void Draw(MeshDrawer::Batch batch);

private:
    void AddParts(const RenderQueue::Placed& placed, const View& view, Features lighting, unsigned lights);
    void ShareFeatures();
    void SetMaterial(Program& program, const Material& material);
    void SetLights(Program& program, MeshDrawer::Batch batch);

    GraphicsDevice& m_device;
    MeshDrawer& m_meshes;
    std::shared_ptr<Shader> m_shader = Shader::Require("Shaders/Surface");
    GlSampler m_repeating;
    Vec3 m_eye;
    float m_lamps = 0;
    std::vector<MeshDraw> m_opaque;
    std::vector<MeshDraw> m_blended;
};

} // namespace pw
