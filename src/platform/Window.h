#pragma once

#include "base/math/Math.h"
#include "platform/Key.h"

#include <cstdint>
#include <span>

namespace pw {

/// The surface that the game is shown on, with a current OpenGL ES 3.0 context, and all that the player does to it.
class Window {
public:
    /// The part of the surface that the game fills, in pixels from the bottom left. The rest is bars.
    struct Viewport {
        glm::ivec2 origin{0};
        glm::ivec2 size{1};
    };

    /// Positions are pixels from the viewport's bottom left.
    class Listener {
    public:
        virtual ~Listener() = default;
        virtual void OnPointerDown(Vec2 position) = 0;
        virtual void OnPointerMove(Vec2 position) = 0;
        virtual void OnPointerUp(Vec2 position) = 0;
        virtual void OnScroll(float notches) = 0;
        /// Every finger also as itself, the first included, by a small number that it keeps while it is down.
        virtual void OnFingerDown(int /*finger*/, Vec2 /*position*/) {}
        virtual void OnFingerMove(int /*finger*/, Vec2 /*position*/) {}
        virtual void OnFingerUp(int /*finger*/, Vec2 /*position*/) {}
        virtual void OnKey(Key key, bool down) = 0;
        virtual void OnPause(bool paused) = 0;
        virtual void OnFocus(bool focused) = 0;
        virtual void OnLowMemory() = 0;
        virtual void OnClose() = 0;
    };

    virtual ~Window() = default;

    virtual void PollEvents(Listener& listener) = 0;
    virtual Viewport GetViewport() const = 0;
    virtual void ShowCursor(bool visible) = 0;
    /// Shows what has been drawn.
    virtual void Present() = 0;
    /// Pixels of the whole viewport for a picture made in the processor, by a renderer that works there anyway: shown
    /// by `ShowPicture` in place of what was drawn, they reach the screen without passing through the renderer once
    /// more. Rows go from the top down, and each pixel's bytes are blue, green, red and one that is not shown. Empty
    /// where the window cannot show such a picture.
    virtual std::span<std::uint32_t> Picture() = 0;
    /// Shows the pixels that `Picture` gave last, once filled.
    virtual void ShowPicture() = 0;
};

} // namespace pw
