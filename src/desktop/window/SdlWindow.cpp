/*
 * Opens an SDL window with an OpenGL ES 3.0 context and turns SDL's events into calls on a
 * listener. Video starts SDL and its destructor quits it, so the window and context have to live
 * within its lifetime. PollEvents drains the queue through Dispatch, and positions become viewport
 * pixels counted from the bottom left. From there input takes two paths: a single pointer, held by
 * one source at a time, and the finger set, which hears every accepted touch but the mouse only as
 * a pinch.
 */
#include "desktop/window/SdlWindow.h"

#include <cstdlib>
#include <limits>
#include <stdexcept>
#include <string_view>
#include <utility>

#include <SDL.h>

namespace pw {
namespace {

// The narrowest and widest pictures, as width over height; Fit leaves bars beyond them.
constexpr float NARROWEST = 9.0f / 21;
constexpr float WIDEST = 3.0f / 4;
constexpr glm::ivec2 SMALLEST_WINDOW{135, 240};
constexpr glm::ivec2 USUAL_WINDOW{540, 960};
// The mouse's number among the pointer's sources, which are otherwise SDL finger ids, so it must
// differ from those.
constexpr std::int64_t MOUSE = std::numeric_limits<std::int64_t>::min();
/// Pixels that the fingers of a pinch spread for each notch of the wheel.
constexpr float SPREAD_EACH_NOTCH = 40;

[[noreturn]] void FailToOpen() {
    throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
}

bool IsSet(const char* variable) {
    const char* value = std::getenv(variable);
    // A variable that is set but empty counts as not set.
    return value && *value;
}

/// A driver that draws to no screen is taken only when asked for by name: found by chance, the game would run unseen.
bool DrawsNowhere(const char* driver) {
    return driver && (std::string_view(driver) == "offscreen" || std::string_view(driver) == "dummy");
}

[[noreturn]] void FailForWantOfADisplay() {
    // The Video constructor also comes here after SDL has started, and a constructor that throws
    // gets no destructor call, so the subsystem is shut down here.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw std::runtime_error(
        "no display was found (neither DISPLAY nor WAYLAND_DISPLAY leads to one). To play, start it on a desktop, or "
        "on a virtual one: xvfb-run pathwarden. To test without a display, use pathwarden-playtest, which needs none, "
        "or set SDL_VIDEODRIVER=offscreen to run the game unseen");
}

glm::ivec2 SizeToSuitScreen() {
    SDL_Rect screen{};
    if (SDL_GetDisplayUsableBounds(0, &screen) != 0) {
        return USUAL_WINDOW;
    }
    // Nine tenths of the usable height, cut to a multiple of 16 so that 9:16 comes out exact: 1080
    // gives 972, a unit of 60 and a window of 540 x 960. The smallest unit is 15, for 135 x 240.
    const int unit = std::max(screen.h * 9 / 10, SMALLEST_WINDOW.y) / 16;
    return {unit * 9, unit * 16};
}

SDL_Window* OpenWindow(glm::ivec2 size) {
    // SDL reads these attributes when it creates the window and context, so they have to be set
    // first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    // Every picture is drawn off screen and laid on the window in one pass, which needs neither depth nor stencil. A
    // software renderer would otherwise keep, and a large window pay for, a buffer of the window's size that nothing
    // reads.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
    SDL_Window* window = SDL_CreateWindow("Pathwarden", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                          SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        FailToOpen();
    }
    // A window asked for below the usual minimum keeps its own size as the minimum, and is not
    // forced to grow.
    SDL_SetWindowMinimumSize(window, std::min(size.x, SMALLEST_WINDOW.x), std::min(size.y, SMALLEST_WINDOW.y));
    return window;
}

std::optional<Key> ToKey(SDL_Keycode code) {
    switch (code) {
    case SDLK_LEFT: return Key::LEFT;
    case SDLK_RIGHT: return Key::RIGHT;
    case SDLK_UP: return Key::UP;
    case SDLK_DOWN: return Key::DOWN;
    case SDLK_F1: return Key::F1;
    case SDLK_F2: return Key::F2;
    case SDLK_F3: return Key::F3;
    case SDLK_F4: return Key::F4;
    case SDLK_F5: return Key::F5;
    case SDLK_F6: return Key::F6;
    case SDLK_F7: return Key::F7;
    case SDLK_AC_BACK: return Key::ESCAPE;
    // SDL gives character keys their character codes, so the number carries over unchanged: A is
    // 97 in both. Keys beyond Delete (127), such as those of the keypad, give none unless listed
    // above.
    default: return code > 0 && code <= SDLK_DELETE ? std::optional(static_cast<Key>(code)) : std::nullopt;
    }
}

} // namespace

SdlWindow::Video::Video() {
    // Hints come before SDL_InitSubSystem, which reads some of them only as it starts. This one
    // leaves SIGINT and SIGTERM to the process, where SDL would turn them into a quit event.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_APP_NAME, "Pathwarden");
    // The click that brings the window to the front also reaches the game as a press.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // On X11 the context comes from GLX. With a software renderer, GLX hands each picture to the server in shared
    // memory, where EGL writes all of its pixels down the socket: in a window of 1,089 x 1,936 the server alone spent
    // 12 ms of processor time on each picture sent so, and under 2 ms on one in shared memory.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "0");
    const bool isDriverChosen = IsSet("SDL_VIDEODRIVER");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        // Without a chosen driver or either variable, the likely cause is a missing display, and
        // the longer message helps more than SDL's own error.
        if (!isDriverChosen && !IsSet("DISPLAY") && !IsSet("WAYLAND_DISPLAY")) {
            FailForWantOfADisplay();
        }
        FailToOpen();
    }
    if (!isDriverChosen && DrawsNowhere(SDL_GetCurrentVideoDriver())) {
        FailForWantOfADisplay();
    }
}

SdlWindow::Video::~Video() {
    SDL_Quit();
}

SdlWindow::SdlWindow(std::optional<glm::ivec2> size)
    : m_window(OpenWindow(size ? *size : SizeToSuitScreen()), SDL_DestroyWindow),
      m_context(SDL_GL_CreateContext(m_window.get()), SDL_GL_DeleteContext) {
    // When this throws, the window that is already open is closed by its own member.
    if (!m_context) {
        FailToOpen();
    }
    // Buffer swaps wait for the screen's refresh, where the driver allows it.
    SDL_GL_SetSwapInterval(1);
    SDL_StopTextInput();
    // The wheel pinches around the last mouse position, so there has to be one before the mouse
    // first moves.
    m_mouse = Vec2(GetViewport().size) / 2.0f;
}

SdlWindow::~SdlWindow() = default;

Window::Viewport SdlWindow::Fit(glm::ivec2 surface) {
    // At least one pixel each way, so a surface of no size still gives a viewport that can be
    // divided by.
    const Vec2 full = glm::max(surface, 1);
    // Each side is cut only where the other is too short for it. 1920 x 1080 gives 810 x 1080 with
    // bars of 555 at the sides; 540 x 1600 gives 540 x 1260 with bars of 170 above and below.
    const glm::ivec2 size = glm::round(Vec2(std::min(full.x, full.y * WIDEST), std::min(full.y, full.x / NARROWEST)));
    return {(glm::ivec2(full) - size) / 2, size};
}

void SdlWindow::ShowCursor(bool visible) {
    SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}

void SdlWindow::Present() {
    SDL_GL_SwapWindow(m_window.get());
}

std::span<std::uint32_t> SdlWindow::Picture() {
    // The search is made once, on the first call, and a failure is remembered too.
    if (!std::exchange(m_hasLookedForPicture, true)) {
        m_picture = SharedPicture::For(m_window.get());
    }
    const Viewport viewport = GetViewport();
    // The shared picture is used only when the viewport fills the whole surface; with bars, or
    // without a shared picture, the caller gets an empty span.
    if (!m_picture || viewport.size != SurfaceSize()) {
        return {};
    }
    return m_picture->Next(viewport.size);
}

void SdlWindow::ShowPicture() {
    if (m_picture) {
        m_picture->Show();
    }
}

float SdlWindow::Dpi() const {
    float dpi = 0;
    // Zero means that the density is not known.
    return SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(m_window.get()), &dpi, nullptr, nullptr) == 0 ? dpi : 0;
}

/// A pinch with the wheel lasts as long as the wheel turns from one frame to the next.
void SdlWindow::PollEvents(Listener& listener) {
    // Cleared before the queue is drained; DispatchWheel sets it again, so it tells whether this
    // very poll saw the wheel turn.
    m_hasWheelTurned = false;
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        Dispatch(event, listener);
    }
    if (m_isWheelPinching && !m_hasWheelTurned) {
        m_isWheelPinching = false;
        m_fingers.EndPinch(listener);
    }
}

void SdlWindow::Dispatch(const SDL_Event& event, Listener& listener) {
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION: DispatchMouse(event, listener); break;
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION: DispatchFinger(event, listener); break;
    case SDL_MOUSEWHEEL: DispatchWheel(event.wheel.preciseY, listener); break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        // Repeats are dropped, so a key held down is reported as one press.
        if (const auto key = ToKey(event.key.keysym.sym); key && event.key.repeat == 0) {
            listener.OnKey(*key, event.type == SDL_KEYDOWN);
        }
        break;
    case SDL_WINDOWEVENT: DispatchWindowChange(event.window.event, listener); break;
    case SDL_APP_LOWMEMORY: listener.OnLowMemory(); break;
    case SDL_QUIT: listener.OnClose(); break;
    default: break;
    }
}

/// SDL echoes every touch as a mouse event, and can do the reverse; the echoes are dropped.
void SdlWindow::DispatchMouse(const SDL_Event& event, Listener& listener) {
    glm::ivec2 size;
    SDL_GetWindowSize(m_window.get(), &size.x, &size.y);
    // Mouse positions are in window units, which on a high-density screen are larger than surface
    // pixels, so they go through a fraction of the window. The half aims at the middle of the
    // unit.
    const auto position = [&](const auto& mouse) { return ToViewport((Vec2(mouse.x, mouse.y) + 0.5f) / Vec2(size)); };
    if (event.type == SDL_MOUSEMOTION) {
        if (event.motion.which == SDL_TOUCH_MOUSEID) {
            return;
        }
        m_mouse = position(event.motion);
        if (m_dragPinch) {
            // Each finger sits half the distance from the centre, so doubling the mouse's travel
            // keeps the right finger level with it: 30 to the right makes 200 into 260, and that
            // finger goes from 100 to 130 off centre.
            m_fingers.SetPinchDistance(FingerSet::PINCH_START + 2 * (m_mouse.x - m_dragPinch->x), listener);
        } else {
            Move(MOUSE, m_mouse, listener);
        }
    } else if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT) {
        m_mouse = position(event.button);
        const bool isDown = event.type == SDL_MOUSEBUTTONDOWN;
        // Ctrl counts only at the press, and only while nothing holds the pointer; letting go of
        // it later does not end the pinch.
        if (isDown && !m_holder && (SDL_GetModState() & KMOD_CTRL) != 0) {
            // The drag takes over from a wheel pinch. Were this left set, PollEvents would end the
            // new pinch as soon as the wheel rested; BeginPinch lifts the old fingers itself.
            m_isWheelPinching = false;
            m_dragPinch = m_mouse;
            m_fingers.BeginPinch(m_mouse, listener);
        } else if (!isDown && m_dragPinch) {
            m_dragPinch.reset();
            m_fingers.EndPinch(listener);
        } else {
            (this->*(isDown ? &SdlWindow::Press : &SdlWindow::Release))(MOUSE, m_mouse, listener);
        }
    }
}

/// The wheel also scrolls, as it would without the pinch.
void SdlWindow::DispatchWheel(float notches, Listener& listener) {
    listener.OnScroll(notches);
    // A pinch by dragging keeps its fingers, and the wheel then only scrolls.
    if (m_dragPinch || notches == 0) {
        return;
    }
    if (!m_isWheelPinching) {
        m_isWheelPinching = true;
        m_fingers.BeginPinch(m_mouse, listener);
    }
    m_hasWheelTurned = true;
    // The distance carries on from notch to notch: a new pinch starts at 200, one notch makes it
    // 240 and two more 320.
    m_fingers.SetPinchDistance(m_fingers.PinchDistance() + notches * SPREAD_EACH_NOTCH, listener);
}

void SdlWindow::DispatchFinger(const SDL_Event& event, Listener& listener) {
    const SDL_TouchFingerEvent& finger = event.tfinger;
    const SDL_TouchDeviceType device = SDL_GetTouchDeviceType(finger.touchId);
    const bool isTouchpad =
        device == SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE || device == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE;
    // Touches that SDL makes from the mouse are echoes, and a touchpad's fingers have places on
    // the pad, not on the window.
    if (finger.touchId == SDL_MOUSE_TOUCHID || isTouchpad) {
        return;
    }
    // SDL already gives touches as fractions of the window, from 0 to 1.
    const Vec2 position = ToViewport({finger.x, finger.y});
    if (event.type == SDL_FINGERDOWN) {
        Press(finger.fingerId, position, listener);
        m_fingers.Down(finger.fingerId, position, listener);
    } else if (event.type == SDL_FINGERUP) {
        Release(finger.fingerId, position, listener);
        m_fingers.Up(finger.fingerId, position, listener);
    } else {
        Move(finger.fingerId, position, listener);
        m_fingers.Move(finger.fingerId, position, listener);
    }
}

void SdlWindow::DispatchWindowChange(int change, Listener& listener) {
    switch (change) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN: listener.OnPause(true); break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN: listener.OnPause(false); break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: listener.OnFocus(true); break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        // The release may go to another window, and the pedal must not stay down.
        Release(m_holder.value_or(MOUSE), m_pointer, listener);
        // This lifts the fingers of a pinch as well, so only the marks of the two kinds of pinch
        // are left to clear.
        m_fingers.UpAll(listener);
        m_dragPinch.reset();
        m_isWheelPinching = false;
        listener.OnFocus(false);
        break;
    default: break;
    }
}

void SdlWindow::Press(std::int64_t source, Vec2 position, Listener& listener) {
    // The first source down holds the pointer until it is released; presses by others meanwhile
    // are ignored here.
    if (!m_holder) {
        m_holder = source;
        listener.OnPointerDown(m_pointer = position);
    }
}

void SdlWindow::Move(std::int64_t source, Vec2 position, Listener& listener) {
    // With no holder the mouse still moves the pointer, as a hover, while a finger moves it only
    // when it is the holder.
    if (m_holder.value_or(MOUSE) == source) {
        listener.OnPointerMove(m_pointer = position);
    }
}

void SdlWindow::Release(std::int64_t source, Vec2 position, Listener& listener) {
    // An empty holder equals no source, so a release without a press does nothing.
    if (m_holder == source) {
        m_holder.reset();
        listener.OnPointerUp(m_pointer = position);
    }
}

glm::ivec2 SdlWindow::SurfaceSize() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(m_window.get(), &size.x, &size.y);
    return size;
}

Vec2 SdlWindow::ToViewport(Vec2 fraction) const {
    // SDL counts from the top and the viewport from the bottom, hence the flip. On a 1920 x 1080
    // surface with the viewport at (555, 0), the top middle (0.5, 0) becomes (405, 1080). Points
    // over the bars are not clamped and fall outside the viewport.
    return Vec2(fraction.x, 1 - fraction.y) * Vec2(SurfaceSize()) - Vec2(GetViewport().origin);
}

} // namespace pw
