#pragma once

#include "desktop/window/FingerSet.h"
#include "desktop/window/SharedPicture.h"
#include "platform/Window.h"

#include <memory>
#include <optional>

struct SDL_Window;
union SDL_Event;

namespace pw {

/// A resizable portrait window. The mouse and the first finger down feed the one pointer, and every finger is also
/// reported as itself. The mouse pinches too, as two fingers either side of it: the wheel spreads them while it turns,
/// and a drag with Ctrl held spreads them to the right and closes them to the left, in place of a press.
class SdlWindow final : public Window {
public:
    /// With no size, as tall as suits the screen. Throws when there is no display or no OpenGL ES 3.0.
    explicit SdlWindow(std::optional<glm::ivec2> size);
    ~SdlWindow() override;

    /// The largest centred part of a surface whose shape is between 9:21 and 3:4.
    static Viewport Fit(glm::ivec2 surface);

    void PollEvents(Listener& listener) override;
    Viewport GetViewport() const override { return Fit(SurfaceSize()); }
    void ShowCursor(bool visible) override;
    void Present() override;
    /// On an X server that shares memory with the game, where the viewport fills the window.
    std::span<std::uint32_t> Picture() override;
    void ShowPicture() override;
    /// 0 when unknown.
    float Dpi() const;

private:
    struct Video {
        Video();
        ~Video();
    };

    void Dispatch(const SDL_Event& event, Listener& listener);
    void DispatchMouse(const SDL_Event& event, Listener& listener);
    void DispatchFinger(const SDL_Event& event, Listener& listener);
    void DispatchWheel(float notches, Listener& listener);
    void DispatchWindowChange(int change, Listener& listener);
    void Press(std::int64_t source, Vec2 position, Listener& listener);
    void Move(std::int64_t source, Vec2 position, Listener& listener);
    void Release(std::int64_t source, Vec2 position, Listener& listener);

    glm::ivec2 SurfaceSize() const;
    /// From a fraction of the window, measured from its top left.
    Vec2 ToViewport(Vec2 fraction) const;

    Video m_video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> m_window;
    std::unique_ptr<void, void (*)(void*)> m_context;
    /// Made when first asked for, since a renderer with a graphics card never asks.
    std::unique_ptr<SharedPicture> m_picture;
    bool m_hasLookedForPicture = false;
    /// The mouse or finger that holds the pointer down.
    std::optional<std::int64_t> m_holder;
    Vec2 m_pointer{0};
    Vec2 m_mouse{0};
    FingerSet m_fingers;
    /// Where a drag with Ctrl held began.
    std::optional<Vec2> m_dragPinch;
    bool m_isWheelPinching = false;
    bool m_hasWheelTurned = false;
};

} // namespace pw
