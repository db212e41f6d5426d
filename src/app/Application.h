#pragma once

#include "app/LaunchOptions.h"
#include "app/LaunchTaps.h"
#include "desktop/DesktopPlatform.h"
#include "desktop/system/QuitSignals.h"
#include "desktop/system/SystemClock.h"
#include "engine/scene/World.h"
#include "platform/SimulatedClock.h"
#include "platform/Window.h"

namespace pw {

class SoundOutput;
class FramePainter;

/// One run of the game on the desktop, from launch to quit. Once it is gone, another can be launched.
class Application final : private Window::Listener {
public:
    /// Throws, with one line for the player, when the game cannot start. The first scene loads in the first tick.
    explicit Application(const LaunchOptions& options);
    /// Quits, unless that has been done.
    ~Application() override;

    /// Plays in the window, in real time, until it is closed or a signal asks to quit.
    void Run();

    /// One frame, unless the game is paused or has quit. Draw is called at the frame's moment for drawing.
    void Tick(const std::function<void()>& draw = {});
    /// Only a change is passed on.
    void SetPaused(bool paused);
    bool IsPaused() const { return m_isPaused; }
    /// As when the window is closed: pause, then quit, and everything is saved.
    void Quit();
    bool ShouldQuit() const { return m_isClosed || QuitSignals::WasReceived(); }

    DesktopPlatform& Desktop() { return m_desktop; }
    /// The clock of a simulated run.
    SimulatedClock& Calendar() { return m_simulatedClock; }

private:
    void OnPointerDown(Vec2 position) override;
    void OnPointerMove(Vec2 position) override;
    void OnPointerUp(Vec2 position) override;
    void OnScroll(float notches) override;
    void OnFingerDown(int finger, Vec2 position) override;
    void OnFingerMove(int finger, Vec2 position) override;
    void OnFingerUp(int finger, Vec2 position) override;
    void OnKey(Key key, bool down) override;
    void OnPause(bool paused) override { SetPaused(paused); }
    void OnFocus(bool focused) override;
    void OnLowMemory() override { Notify(AppNotice::MEMORY_WARNING); }
    void OnClose() override { m_isClosed = true; }

    std::unique_ptr<Window> OpenWindow(const LaunchOptions& options);
    void RunTicksAndPresent(int ticks);
    void Draw();
    void PollPlatform();
    void Notify(AppNotice notice);

    bool m_isSimulated;
    QuitSignals m_signals;
    SystemClock m_systemClock;
    SimulatedClock m_simulatedClock;
    DesktopPlatform m_desktop;
    std::unique_ptr<Window> m_window;
    std::unique_ptr<FramePainter> m_painter;
    std::unique_ptr<SoundOutput> m_audio;
    World m_world;
    LaunchTaps m_taps;
    bool m_isPaused = false;
    /// Whether the last picture was drawn into the window's own pixels, which it then shows in place of a swap.
    bool m_isPictureFilled = false;
    bool m_isFocused = true;
    bool m_isClosed = false;
};

} // namespace pw
