#include "engine/render/passes/FramePass.h"

#include "engine/input/Display.h"
#include "engine/render/Camera.h"
#include "engine/render/ImageEffect.h"
#include "engine/scene/Time.h"
#include "engine/ui/UiPainter.h"

namespace pw {

void FramePass::Draw(GLuint framebuffer, glm::ivec2 origin) {
    const glm::ivec2 size = Display::Size();
    m_device.BeginFrame();
    m_overlay.Clear();
    PaintUi(m_overlay);
    PrepareTargets(size);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    DrawCameras();
    if (m_device.GetQuality().samples > 1) {
        m_shapes.DrawOverlay(m_overlay, {}, size);
        Flatten().CopyTo(framebuffer, origin);
    } else {
        // The interface comes after the smoothing, which would blur its text.
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glViewport(origin.x, origin.y, size.x, size.y);
        DrawThrough({m_smoothing}, *m_scene, {Vec2(0), size});
        m_shapes.DrawOverlay(m_overlay, origin, size);
    }
}

void FramePass::PrepareTargets(glm::ivec2 size) {
    if (!m_scene || m_scene->Size() != size) {
        m_scene.emplace(size, RenderTarget::Depth::WITH_STENCIL, m_device.GetQuality().samples);
        m_flat.reset();
    }
    glBindFramebuffer(GL_FRAMEBUFFER, m_scene->Framebuffer());
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

void FramePass::DrawCameras() {
    std::multimap<int, const Camera*> cameras;
    Camera::All().ForEach([&](const Camera& camera) { cameras.emplace(camera.Order(), &camera); });
    for (const auto [order, camera] : cameras) {
        m_cameras.Draw(*camera, *m_scene);
        ApplyEffects(*camera);
    }
}

void FramePass::ApplyEffects(const Camera& camera) {
    for (const std::unique_ptr<Component>& component : camera.Object().Components()) {
        auto* effect = component->IsActiveAndEnabled() ? dynamic_cast<IImageEffect*>(component.get()) : nullptr;
        const EffectMaterial* material = effect ? effect->OnRenderImage() : nullptr;
        if (material && material->shader) {
            const RenderTarget& source = Flatten();
            glBindFramebuffer(GL_FRAMEBUFFER, m_scene->Framebuffer());
            DrawThrough(*material, source, camera.PixelRect());
        }
    }
}

const RenderTarget& FramePass::Flatten() {
    if (!m_flat) {
        m_flat.emplace(m_scene->Size(), RenderTarget::Depth::NONE);
    }
    m_scene->CopyTo(m_flat->Framebuffer());
    return *m_flat;
}

void FramePass::DrawThrough(const EffectMaterial& effect, const RenderTarget& source, const Rect& part) {
    Program& program = m_device.Use(*effect.shader);
    if (!program.IsUsable()) {
        return;
    }
    const Vec2 texel = 1.0f / Vec2(source.Size());
    program.Set("texel", texel);
    program.Set("region", Vec4(part.min * texel, part.Size() * texel));
    program.Set("time", static_cast<float>(Time::Now()));
    for (const auto& [name, value] : effect.floats) {
        program.Set(name, value);
    }
    BindTexture(PICTURE_UNIT, source.Colors());
    m_device.DrawScreenTriangle();
}

} // namespace pw
