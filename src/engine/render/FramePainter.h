#pragma once

#include "base/math/Math.h"
#include "engine/render/FrameStatistics.h"
#include "engine/render/Quality.h"
#include "engine/render/SceneScaler.h"
#include "engine/render/WindowPicture.h"

#include <memory>

namespace pw {

class FramePass;
class RenderTarget;
class Texture;

/// Draws the world as it stands, at the size of the display. An OpenGL ES 3 context must be current for all of its
/// life: a window's, or an OffscreenContext. Drawing changes nothing in the world.
class FramePainter {
public:
    explicit FramePainter(const Quality& quality = Quality::ForThisRenderer());
    ~FramePainter();

    /// Has every painter draw, beside its next pictures, a stand-in for each variant of the shaders in the state that
    /// it is drawn in. A software renderer prepares its code for that at the first such draw, which would otherwise
    /// make that picture late. Call it when a still picture stands for a while, such as a splash screen. A painter
    /// that is made afterwards has missed that wait, and compiles each variant at its first draw.
    static void WarmUp();

    /// At this origin, with black around it. Where the quality lets the 3D scene shrink, its size follows the time
    /// that the renderer took for the last frames, and this returns when the last pixel is done. Returns true where
    /// the picture went to the window's own pixels rather than its framebuffer.
    bool DrawToWindow(glm::ivec2 origin, const WindowPicture& windowPicture = {});
    /// The same work without a window, with the scene always at the largest scale; it returns when the last pixel is
    /// done.
    void DrawOffscreen();
    /// What DrawOffscreen drew last; none before it has.
    std::shared_ptr<Texture> ReadOffscreen() const;
    /// A picture to keep: always at the best quality, whatever the renderer.
    std::shared_ptr<Texture> TakePicture();

    /// Of the last picture.
    const FrameStatistics& Statistics() const { return m_statistics; }
    /// True while stand-ins are still to be drawn.
    bool IsWarmingUp() const;

private:
    FramePass& Live();
    void TakeWarmUpRequest();
    /// Leaves the window black outside the picture at this origin.
    static void ClearBars(glm::ivec2 origin, glm::ivec2 size);
    void DrawOffscreen(FramePass& pass, float sceneScale);

    Quality m_quality;
    std::unique_ptr<FramePass> m_live;
    std::unique_ptr<FramePass> m_best;
    std::unique_ptr<RenderTarget> m_offscreen;
    FrameStatistics m_statistics;
    SceneScaler m_sceneScaler;
    int m_warmUpsTaken;
};

} // namespace pw
