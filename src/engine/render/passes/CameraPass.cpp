#include "engine/render/passes/CameraPass.h"

#include "engine/render/Camera.h"
#include "engine/render/passes/SceneUniforms.h"
#include "engine/render/renderers/Renderer.h"

namespace pw {
namespace {

void ClearFor(const Camera& camera, const RenderTarget& target) {
    const glm::ivec2 corner = camera.PixelRect().min;
    const glm::ivec2 size = camera.PixelRect().Size();
    const Color color = camera.BackgroundColor();
    const bool isFilled = camera.GetBackground() == Camera::Background::COLOR;
    glBindFramebuffer(GL_FRAMEBUFFER, target.Framebuffer());
    glViewport(corner.x, corner.y, size.x, size.y);
    glScissor(corner.x, corner.y, size.x, size.y);
    SetCapability(GL_SCISSOR_TEST, size != target.Size());
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT | (isFilled ? GL_COLOR_BUFFER_BIT : 0));
    glDisable(GL_SCISSOR_TEST);
}

} // namespace

void CameraPass::Draw(const Camera& camera, const RenderTarget& target) {
    const View view(camera, m_device.GetQuality());
    const SceneUniforms scene(view);
    Gather(view);
    Upload(GL_UNIFORM_BUFFER, m_sceneBuffer, std::span(&scene, 1));
    glBindBufferBase(GL_UNIFORM_BUFFER, SCENE_BLOCK, m_sceneBuffer);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    if (view.shadow) {
        m_shadows.Draw(view, m_queue);
    }

    ClearFor(camera, target);
    m_surfaces.Prepare(view, scene, m_queue);
    m_surfaces.DrawOpaque();
    glDepthMask(false);
    if (camera.GetBackground() == Camera::Background::SKY) {
        DrawSky(scene);
    }

    glEnable(GL_BLEND);
    m_outlines.Draw(view, m_queue, camera.Aspect());
    m_blended.Draw(view, m_queue);
    glDisable(GL_BLEND);
    glDepthMask(true);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
}

void CameraPass::Gather(const View& view) {
    m_queue.Clear();
    Renderer::All().ForEach([&](Renderer& renderer) {
        if (view.layers.Contains(renderer.Object().GetLayer())) {
            renderer.Submit(view, m_queue);
        }
    });
}

void CameraPass::DrawSky(const SceneUniforms& scene) {
    m_device.Use(*m_sky, With(Feature::STARRY, scene.HasStars())).Set("fromClip", glm::inverse(scene.toClip));
    glDisable(GL_CULL_FACE);
    m_device.DrawScreenTriangle();
}

} // namespace pw
