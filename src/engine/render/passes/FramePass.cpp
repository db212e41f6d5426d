#include "engine/render/passes/FramePass.h"

#include "engine/input/Display.h"
#include "engine/render/Camera.h"
#include "engine/render/ImageEffect.h"
#include "engine/scene/Time.h"
#include "engine/ui/UiPainter.h"

#include <GLES2/gl2ext.h>

#include <cstring>
#include <thread>

namespace pw {
namespace {

/// What a picture may spend on stand-ins. A picture under a tenth of a second still keeps the game's clock.
constexpr std::chrono::milliseconds WARM_UP_BUDGET{50};
/// Rows without the interface between two that have it are still drawn with it when there are fewer than this: a
/// draw of its own would cost more than they save.
constexpr int FEWEST_BARE_ROWS = 32;

/// The renderer's own threads have nothing left to fill while the scene is enlarged, so as many share it out, the one
/// that feeds the renderer among them.
int EnlargingThreads() {
    constexpr unsigned MOST = 8;
    return static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, MOST));
}

} // namespace

FramePass::FramePass(const Quality& quality) : m_device(quality), m_enlarger(EnlargingThreads()) {}

FramePass::~FramePass() = default;

void FramePass::WarmUp() {
    if (!m_isWarm && !m_warmUp) {
        m_warmUp = std::make_unique<pw::WarmUp>(m_device.GetQuality());
    }
}

bool FramePass::Draw(GLuint framebuffer, glm::ivec2 origin, float sceneScale, const WindowPicture& windowPicture) {
    const glm::ivec2 size = Display::Size();
    // Multisampling draws the interface into the scene's own samples, so there the scene keeps the display's size.
    const bool isWhole = sceneScale >= 1 || !IsLayered(true);
    PrepareTargets(isWhole ? size : glm::max(glm::ivec2(glm::round(Vec2(size) * sceneScale)), 1));
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    if (m_warmUp) {
        DrawStandIns(framebuffer, origin, size);
    }
    m_device.BeginFrame();
    m_overlay.Clear();
    PaintUi(m_overlay);
    DrawOverlayLayer(m_overlay, size, true);
    DrawCameras();
    return Present(framebuffer, origin, size, m_overlay, true, m_scene->Size() != size, windowPicture);
}

void FramePass::DrawStandIns(GLuint framebuffer, glm::ivec2 origin, glm::ivec2 size) {
    // The driver prepares its code within the draw, so the time taken so far is known after each round.
    const auto deadline = std::chrono::steady_clock::now() + WARM_UP_BUDGET;
    do {
        m_warmUp->BeginRound();
        m_cameras.DrawStandIns(*m_scene, *m_warmUp);
        const std::vector<bool> smoothing = m_warmUp->Admitted(m_warmUp->smoothing);
        const bool smooths = !smoothing.empty();
        const DrawList2D overlay = m_warmUp->AdmittedOverlay();
        const auto outOfSight = [] {
            glEnable(GL_SCISSOR_TEST);
            glScissor(0, 0, 0, 0);
        };
        outOfSight();
        DrawOverlayLayer(overlay, size, smooths);
        // Both variants of the last pass: with the interface over one half and without it over the other.
        m_overlayRows = {{0, size.y / 2}};
        outOfSight(); // the interface leaves the scissor off
        m_isOutOfSight = true;
        Present(framebuffer, origin, size, overlay, smooths, smooths && smoothing[0]);
        m_isOutOfSight = false;
        glDisable(GL_SCISSOR_TEST);
    } while (!m_warmUp->IsDone() && std::chrono::steady_clock::now() < deadline);
    if (m_warmUp->IsDone()) {
        m_warmUp.reset();
        m_isWarm = true;
    }
}

// The layer holds the interface with its coverage in alpha, as it would have been laid over the picture, so the
// smoothing lays it over what it smooths, and leaves the text sharp. A software renderer fills the pictures in the
// order that they were drawn, and it would otherwise do this last, when the scene is done and nothing else is left.
bool FramePass::IsLayered(bool smooths) const {
    return smooths && m_device.GetQuality().samples == 1;
}

void FramePass::DrawOverlayLayer(const DrawList2D& overlay, glm::ivec2 size, bool smooths) {
    if (!IsLayered(smooths)) {
        return;
    }
    if (!m_overlayLayer || m_overlayLayer->Size() != size) {
        m_overlayLayer.emplace(size, RenderTarget::Depth::NONE);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, m_overlayLayer->Framebuffer());
    // Only the rows that the interface may touch are cleared, and only those are read again when it is laid over the
    // picture, so a large window pays for the interface's pixels and not for the whole of its layer.
    m_overlayRows = overlay.CoveredRows(size.y, FEWEST_BARE_ROWS);
    if (!m_overlayRows.empty()) {
        glClearColor(0, 0, 0, 0);
        glEnable(GL_SCISSOR_TEST);
        for (const DrawList2D::Rows& rows : m_overlayRows) {
            glScissor(0, rows.first, size.x, rows.end - rows.first);
            glClear(GL_COLOR_BUFFER_BIT);
        }
        glDisable(GL_SCISSOR_TEST);
    }
    m_shapes.DrawOverlay(overlay, {}, size);
    glFlush();
}

bool FramePass::Present(GLuint framebuffer, glm::ivec2 origin, glm::ivec2 size, const DrawList2D& overlay, bool smooths,
                        bool enlarges, const WindowPicture& windowPicture) {
    if (m_device.GetQuality().samples > 1) {
        m_shapes.DrawOverlay(overlay, {}, size);
        Flatten().CopyTo(framebuffer, origin);
    } else if (enlarges && IsLayered(smooths)) {
        return Enlarge(framebuffer, origin, size, windowPicture);
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        if (IsLayered(smooths)) {
            LayOverlayOver(*m_scene, origin, size);
        } else {
            m_shapes.DrawOverlay(overlay, origin, size);
        }
    }
    return false;
}

// Edges are smoothed at the scene's own size, where they are steps of one pixel, and the interface is laid over the
// enlarged scene at the display's.
bool FramePass::Enlarge(GLuint framebuffer, glm::ivec2 origin, glm::ivec2 size, const WindowPicture& windowPicture) {
    const glm::ivec2 sceneSize = m_scene->Size();
    if (!m_smoothed || m_smoothed->Size() != sceneSize) {
        m_smoothed.emplace(sceneSize, RenderTarget::Depth::NONE);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, m_smoothed->Framebuffer());
    glViewport(0, 0, sceneSize.x, sceneSize.y);
    DrawThrough({m_smoothing}, *m_scene, {Vec2(0), sceneSize}, With(Feature::WITHOUT_OVERLAY));
    if (m_isOutOfSight) {
        return false;
    }
    m_sceneRead.Resize(PixelsIn(sceneSize));
    m_layerRead.Resize(PixelsIn(size));
    // Reading waits for the renderer to finish the scene, as the window's swap would have.
    glReadPixels(0, 0, sceneSize.x, sceneSize.y, GL_RGBA, GL_UNSIGNED_BYTE, m_sceneRead.Data());
    glBindFramebuffer(GL_FRAMEBUFFER, m_overlayLayer->Framebuffer());
    for (const DrawList2D::Rows& rows : m_overlayRows) {
        glReadPixels(0, rows.first, size.x, rows.end - rows.first, GL_RGBA, GL_UNSIGNED_BYTE,
                     m_layerRead.Data() + static_cast<std::size_t>(rows.first) * static_cast<std::size_t>(size.x));
    }
    const SceneEnlarger::Pixels scene{sceneSize, m_sceneRead.Span()};
    const SceneEnlarger::Pixels layer{size, m_layerRead.Span()};
    // Straight into the window, where it shows the picture itself, which spares the renderer two copies of it.
    if (const std::span<std::uint32_t> window = windowPicture ? windowPicture() : std::span<std::uint32_t>();
        window.size() == PixelsIn(size)) {
        m_enlarger.Enlarge(scene, layer, m_overlayRows, SceneEnlarger::Order::BGRA, window);
        return true;
    }
    if (m_pictureSize != size) {
        PreparePicture(size);
    }
    m_picture.Resize(PixelsIn(size));
    m_enlarger.Enlarge(scene, layer, m_overlayRows, m_pictureOrder, m_picture.Span());
    PutPicture(framebuffer, origin, size);
    return false;
}

void FramePass::PreparePicture(glm::ivec2 size) {
    // An X11 window's bytes go blue, green, red, and a picture in that order is copied into it byte for byte.
    const auto* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    const bool takesWindowOrder = extensions && std::strstr(extensions, "GL_EXT_texture_format_BGRA8888");
    m_pictureOrder = takesWindowOrder ? SceneEnlarger::Order::BGRA : SceneEnlarger::Order::RGBA;
    m_pictureFormat = takesWindowOrder ? GL_BGRA_EXT : GL_RGBA;
    BindTexture(PICTURE_UNIT, m_pictureTexture);
    glTexImage2D(GL_TEXTURE_2D, 0, takesWindowOrder ? GL_BGRA_EXT : GL_RGBA8, size.x, size.y, 0, m_pictureFormat,
                 GL_UNSIGNED_BYTE, nullptr);
    SetFilter(GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, m_pictureFramebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_pictureTexture, 0);
    m_pictureSize = size;
}

// The picture's rows go from the top down, as a window's do, and the driver is asked to turn it upside down: for a
// window, whose rows it keeps in that order too, that leaves a plain copy of the bytes.
void FramePass::PutPicture(GLuint framebuffer, glm::ivec2 origin, glm::ivec2 size) {
    BindTexture(PICTURE_UNIT, m_pictureTexture);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, size.x, size.y, m_pictureFormat, GL_UNSIGNED_BYTE, m_picture.Data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_pictureFramebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    const glm::ivec2 end = origin + size;
    glBlitFramebuffer(0, size.y, size.x, 0, origin.x, origin.y, end.x, end.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
}

// Band by band: the rows that the interface may touch with its layer, and the rest without a look at it.
void FramePass::LayOverlayOver(const RenderTarget& source, glm::ivec2 origin, glm::ivec2 size) {
    BindTexture(OVERLAY_UNIT, m_overlayLayer->Colors());
    const float share = static_cast<float>(source.Size().y) / static_cast<float>(size.y);
    const auto draw = [&](int first, int end, Features features) {
        if (first < end) {
            glViewport(origin.x, origin.y + first, size.x, end - first);
            DrawThrough({m_smoothing}, source,
                        {Vec2(0, static_cast<float>(first) * share),
                         Vec2(static_cast<float>(source.Size().x), static_cast<float>(end) * share)},
                        features);
        }
    };
    int row = 0;
    for (const DrawList2D::Rows& rows : m_overlayRows) {
        draw(row, rows.first, With(Feature::WITHOUT_OVERLAY));
        draw(rows.first, rows.end, 0);
        row = rows.end;
    }
    draw(row, size.y, With(Feature::WITHOUT_OVERLAY));
}

void FramePass::PrepareTargets(glm::ivec2 sceneSize) {
    if (!m_scene || m_scene->Size() != sceneSize) {
        m_scene.emplace(sceneSize, RenderTarget::Depth::WITH_STENCIL, m_device.GetQuality().samples);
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
            DrawThrough(*material, source, camera.PixelRect(Vec2(source.Size())));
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

void FramePass::DrawThrough(const EffectMaterial& effect, const RenderTarget& source, const Rect& part,
                            Features features) {
    Program& program = m_device.Use(*effect.shader, features);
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
