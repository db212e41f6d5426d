/*
 * Draws pictures through a FramePass, either to the window or to an offscreen target that can be
 * read back. The live pass is made on first use and kept, and a second one at default quality
 * serves TakePicture. Window frames are timed to steer the scene's scale, and warm-up requests are
 * picked up after a picture is drawn.
 */
#include "engine/render/FramePainter.h"

#include <array>

#include "base/Statics.h"
#include "engine/input/Display.h"
#include "engine/render/Texture.h"
#include "engine/render/passes/FramePass.h"

namespace pw {
namespace {

// A count and not a flag: each painter compares it with its own `m_warmUpsTaken`, so one painter's
// answer does not hide the request from the others.
Static<int> s_warmUpsAsked;

} // namespace

void FramePainter::WarmUp() {
    ++*s_warmUpsAsked;
}

FramePainter::FramePainter(const Quality& quality)
    : m_quality(quality), m_sceneScaler(quality.sceneBudget), m_warmUpsTaken(*s_warmUpsAsked) {}

FramePainter::~FramePainter() = default;

FramePass& FramePainter::Live() {
    if (!m_live) {
        m_live = std::make_unique<FramePass>(m_quality);
    }
    return *m_live;
}

bool FramePainter::DrawToWindow(glm::ivec2 origin, const WindowPicture& windowPicture) {
    const auto start = std::chrono::steady_clock::now();
    const float rows = std::max(Display::Size().y, 1.0f);
    const float largest = m_quality.largestSceneScale;
    // With at least 540 rows asked for and a display of 1080, the scale may fall to 0.5; on a
    // display of 400 rows that bound stops at 1. Without a fewest number both bounds are equal,
    // which leaves the scale no room.
    m_sceneScaler.SetBounds(m_quality.fewestSceneRows ? std::min(*m_quality.fewestSceneRows / rows, 1.0f) : largest,
                            largest);
    ClearBars(origin, Display::Size());
    const bool isWindowsOwn = Live().Draw(0, origin, m_sceneScaler.Scale(), windowPicture);
    m_statistics = Live().Statistics();
    TakeWarmUpRequest();
    if (m_quality.fewestSceneRows) {
        // The window's swap would wait for the pixels anyway.
        glFinish();
        // Measured after glFinish, so that the time covers the rendering and not just the issuing
        // of commands.
        m_sceneScaler.Measure(std::chrono::steady_clock::now() - start);
    }
    return isWindowsOwn;
}

// The picture covers every pixel of its own place, so only the bars around it are cleared, which are usually none, and
// not every pixel of the window once more each frame.
void FramePainter::ClearBars(glm::ivec2 origin, glm::ivec2 size) {
    // The framebuffer clips the boxes that reach past it.
    constexpr int FAR = 1 << 16;
    const glm::ivec2 end = origin + size;
    // Each is x, y, width and height: below, above, left and right. A picture of 800 by 600 at (0,
    // 60) has a lower bar 60 high and an upper one from 660; its left bar has no width and is
    // skipped.
    const std::array<glm::ivec4, 4> bars{
        {{0, 0, FAR, origin.y}, {0, end.y, FAR, FAR}, {0, origin.y, origin.x, size.y}, {end.x, origin.y, FAR, size.y}}};
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glClearColor(0, 0, 0, 1);
    glEnable(GL_SCISSOR_TEST);
    for (const glm::ivec4& bar : bars) {
        if (bar.z > 0 && bar.w > 0) {
            glScissor(bar.x, bar.y, bar.z, bar.w);
            glClear(GL_COLOR_BUFFER_BIT);
        }
    }
    // The scissor test is state of the whole context, and would otherwise cut off later drawing.
    glDisable(GL_SCISSOR_TEST);
}

void FramePainter::DrawOffscreen() {
    DrawOffscreen(Live(), m_quality.largestSceneScale);
    TakeWarmUpRequest();
    glFinish();
}

void FramePainter::DrawOffscreen(FramePass& pass, float sceneScale) {
    const glm::ivec2 size = Display::Size();
    // The target is kept between pictures and made anew only when the display's size has changed.
    if (!m_offscreen || m_offscreen->Size() != size) {
        m_offscreen = std::make_unique<RenderTarget>(size, RenderTarget::Depth::NONE);
    }
    pass.Draw(m_offscreen->Framebuffer(), {}, sceneScale);
    m_statistics = pass.Statistics();
}

bool FramePainter::IsWarmingUp() const {
    return m_live && m_live->IsWarmingUp();
}

// Only from the next picture on, so that a first picture is never late for it.
void FramePainter::TakeWarmUpRequest() {
    // Several requests since the last picture lead to a single warm-up.
    if (std::exchange(m_warmUpsTaken, *s_warmUpsAsked) != *s_warmUpsAsked) {
        Live().WarmUp();
    }
}

std::shared_ptr<Texture> FramePainter::ReadOffscreen() const {
    if (!m_offscreen) {
        return nullptr;
    }
    const glm::ivec2 size = m_offscreen->Size();
    auto picture = std::make_shared<Texture>(size, Texture::Format::RGBA);
    std::uint8_t* pixels = picture->EditPixels().data();
    glBindFramebuffer(GL_FRAMEBUFFER, m_offscreen->Framebuffer());
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    const std::ptrdiff_t rowLength = std::ptrdiff_t{4} * size.x;
    // OpenGL returns the bottom row first, so the rows are mirrored in place. Of five rows, 0 and
    // 4 then 1 and 3 change places, and the middle one stays.
    for (int row = 0; row < size.y / 2; ++row) {
        std::swap_ranges(pixels + row * rowLength, pixels + (row + 1) * rowLength,
                         pixels + (size.y - 1 - row) * rowLength);
    }
    return picture;
}

// Shares the offscreen target and the statistics with DrawOffscreen, so afterwards ReadOffscreen
// and Statistics refer to this picture.
std::shared_ptr<Texture> FramePainter::TakePicture() {
    if (!m_best) {
        m_best = std::make_unique<FramePass>(Quality());
    }
    DrawOffscreen(*m_best, 1);
    return ReadOffscreen();
}

} // namespace pw
