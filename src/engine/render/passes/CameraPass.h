#pragma once

#include "engine/render/gl/RenderTarget.h"
#include "engine/render/passes/BlendedPass.h"
#include "engine/render/passes/OutlinePass.h"
#include "engine/render/passes/ShadowPass.h"
#include "engine/render/passes/WarmUp.h"

namespace pw {

/// Draws all that one camera sees: shadows, opaque meshes, the sky, outlines, and then whatever is blended.
class CameraPass {
public:
    CameraPass(GraphicsDevice& device, ShapeDrawer& shapes)
        : m_device(device), m_blended(m_surfaces, m_meshes, shapes) {}

    /// Leaves the target bound with the camera's viewport, and with blending and the depth test off.
    void Draw(const Camera& camera, const RenderTarget& target);
    /// Draws the stand-ins that this picture admits as the passes above would, into the target, and leaves the same.
    void DrawStandIns(const RenderTarget& target, WarmUp& warmUp);

private:
    void Gather(const View& view);
    /// Sets the light and air, and the depth test.
    void BeginScene(const SceneUniforms& scene);
    /// Everything after the shadows, once the surfaces are prepared.
    void DrawOverShadows(Vec3 eye, float aspect, std::span<const Features> skies, const Mat4& fromClip);
    void DrawSky(Features features, const Mat4& fromClip);

    GraphicsDevice& m_device;
    MeshDrawer m_meshes{m_device};
    ShadowPass m_shadows{m_device, m_meshes};
    SurfacePass m_surfaces{m_device, m_meshes};
    OutlinePass m_outlines{m_device, m_meshes};
    BlendedPass m_blended;
    std::shared_ptr<Shader> m_sky = Shader::Require("Shaders/Sky");
    GlBuffer m_sceneBuffer;
    RenderQueue m_queue;
};

} // namespace pw
