#include "engine/render/passes/CameraPass.h"

#include "engine/input/Display.h"
#include "engine/render/Camera.h"
#include "engine/render/passes/SceneUniforms.h"
#include "engine/render/renderers/Renderer.h"

namespace pw {
namespace {

void ClearFor(const Camera& camera, const RenderTarget& target) {
    const Rect pixels = camera.PixelRect(Vec2(target.Size()));
    const glm::ivec2 corner = pixels.min;
    const glm::ivec2 size = pixels.Size();
    const Color color = camera.BackgroundColor();
    const bool isFilled = camera.GetBackground() == Camera::Background::COLOR;
    glBindFramebuffer(GL_FRAMEBUFFER, target.Framebuffer());
    glViewport(corner.x, corner.y, size.x, size.y);
    glScissor(corner.x, corner.y, size.x, size.y);
    // glClear heeds the scissor but not the viewport, so a camera that covers part of the target
    // clears only that part.
    SetCapability(GL_SCISSOR_TEST, size != target.Size());
    // Premultiplied by alpha: red 1 at alpha 0.5 is stored as 0.5.
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    // Without a fill colour, what earlier cameras drew stays, and only depth and stencil start
    // anew.
    glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT | (isFilled ? GL_COLOR_BUFFER_BIT : 0));
    glDisable(GL_SCISSOR_TEST);
}

} // namespace

void CameraPass::Draw(const Camera& camera, const RenderTarget& target) {
    // A target 540 high for a display of 1080 gives 0.5. The lower bound of 1 avoids a division by
    // zero.
    const float sceneScale = static_cast<float>(target.Size().y) / std::max(Display::Size().y, 1.0f);
    const View view(camera, m_device.GetQuality(), sceneScale);
    const SceneUniforms scene(view);
    Gather(view);
    BeginScene(scene);
    if (view.shadow) {
        m_shadows.Draw(view.eye, m_queue, m_device.GetQuality().ShadowMapSizeAt(sceneScale));
    }
    ClearFor(camera, target);
    m_surfaces.Prepare(view, scene, m_queue);
    const Features sky = With(Feature::STARRY, scene.HasStars());
    const bool hasSky = camera.GetBackground() == Camera::Background::SKY;
    DrawOverShadows(view.eye, camera.Aspect(), std::span(&sky, hasSky ? 1 : 0), glm::inverse(scene.toClip));
}

void CameraPass::DrawStandIns(const RenderTarget& target, WarmUp& warmUp) {
    m_queue.Clear();
    m_queue.shadowCasters = warmUp.Admitted(warmUp.casters);
    const std::vector<MeshDraw> surfaces = warmUp.Admitted(warmUp.surfaces);
    const std::vector<Features> skies = warmUp.Admitted(warmUp.skies);
    m_queue.meshes = warmUp.Admitted(warmUp.outlined);
    warmUp.AdmitShapes(m_queue);

    BeginScene(SceneUniforms());
    // An empty scissor box lets no pixel through, yet the draws are still issued, so the driver
    // prepares its code for them. ClearFor has no place here, as it turns the scissor test off.
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 0, 0, 0);
    m_shadows.Draw(WarmUp::EYE, m_queue, m_device.GetQuality().shadowMapSize);
    glBindFramebuffer(GL_FRAMEBUFFER, target.Framebuffer());
    glViewport(0, 0, target.Size().x, target.Size().y);
    m_surfaces.Prepare(surfaces, WarmUp::EYE);
    DrawOverShadows(WarmUp::EYE, 1, skies, Mat4(1));
    glDisable(GL_SCISSOR_TEST);
    m_queue.Clear();
}

void CameraPass::BeginScene(const SceneUniforms& scene) {
    Upload(GL_UNIFORM_BUFFER, m_sceneBuffer, std::span(&scene, 1));
    glBindBufferBase(GL_UNIFORM_BUFFER, SCENE_BLOCK, m_sceneBuffer);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
}

void CameraPass::DrawOverShadows(Vec3 eye, float aspect, std::span<const Features> skies, const Mat4& fromClip) {
    m_surfaces.DrawOpaque();
    // What follows is tested against the opaque depth but leaves none of its own, so blended
    // layers don't hide one another.
    glDepthMask(false);
    for (const Features sky : skies) {
        DrawSky(sky, fromClip);
    }
    glEnable(GL_BLEND);
    m_outlines.Draw(eye, m_queue, aspect);
    m_blended.Draw(eye, m_queue);
    glDisable(GL_BLEND);
    // glClear obeys the depth mask too, so the next camera could not clear its depth if this
    // stayed off.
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

void CameraPass::DrawSky(Features features, const Mat4& fromClip) {
    m_device.Use(*m_sky, features).Set("fromClip", fromClip);
    glDisable(GL_CULL_FACE);
    m_device.DrawScreenTriangle();
}

} // namespace pw
