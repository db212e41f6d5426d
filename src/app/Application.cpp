/*
 * Runs the game on the desktop: builds the platform, window, painter and sound, then drives the
 * world tick by tick until it is time to quit. Run is the real-time loop, which polls the window,
 * asks the pacer how many ticks are due and draws only the last of them. A simulated run has no
 * window, painter or sound and is driven through Tick, with its own clock. Pausing and quitting go
 * through SetPaused and Quit, which notify the game in a fixed order and save the stores.
 */
#include "app/Application.h"

#include "app/FramePacer.h"
#include "base/math/Random.h"
#include "desktop/storage/DeploymentFile.h"
#include "desktop/window/SdlWindow.h"
#include "engine/audio/SoundOutput.h"
#include "engine/input/Cursor.h"
#include "engine/input/Display.h"
#include "engine/input/Input.h"
#include "engine/render/FramePainter.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"

#include <random>
#include <thread>
#include <utility>

namespace pw {
namespace {

using namespace std::chrono_literals;

/// How long the requests that a pause sends get to arrive before the game quits.
constexpr auto QUIT_GRACE = 1s;
/// How long a simulated tick waits for a server; the client's own time-outs come sooner.
constexpr auto SIMULATED_PATIENCE = 10min;
/// A tick in real time, which a simulated one lasts while a page is shown.
constexpr std::chrono::microseconds REAL_TICK{1'000'000 / Time::TICKS_PER_SECOND};
constexpr auto PAUSED_POLL_INTERVAL = 50ms;

Deployment ReadDeployment(const LaunchOptions& options) {
    Deployment deployment;
    // The packaged file is applied first and the one from the launch options after it.
    ApplyDeploymentFile(Resources::PackagedFolder() / "deployment.json", deployment);
    if (!options.configFile.empty()) {
        ApplyDeploymentFile(options.configFile, deployment);
    }
    return deployment;
}

void LoadFirstScene(const std::string& name) {
    if (!Scenes::Exists(name)) {
        throw std::runtime_error(
            fmt::format("{}/Scenes/{}.json is missing", Resources::PackagedFolder().native(), name));
    }
    Scenes::Load(name);
}

} // namespace

// The initialisers depend on the order in which the members are declared: the simulated clock
// starts from the system clock, the desktop takes one of the two, and OpenWindow uses the desktop.
Application::Application(const LaunchOptions& options)
    : m_isSimulated(options.isSimulated),
      m_simulatedClock(m_systemClock.EpochMilliseconds()),
      m_desktop(options.dataFolder.empty() ? DataFolder::DefaultPath() : options.dataFolder, ReadDeployment(options),
                m_isSimulated ? static_cast<Clock&>(m_simulatedClock) : m_systemClock),
      m_window(m_isSimulated ? nullptr : OpenWindow(options)),
      m_painter(m_isSimulated ? nullptr : std::make_unique<FramePainter>()),
      m_audio(m_isSimulated ? nullptr : std::make_unique<SoundOutput>()),
      m_taps(options.taps) {
    m_desktop.Links().SetSimulated(m_isSimulated);
    m_desktop.Services().framesWaitForWorkers = m_isSimulated;
    m_desktop.Services().Install();
    m_simulatedClock.SetUtcOffset(m_systemClock.UtcOffset());
    // A given seed makes a run's random numbers repeatable; otherwise each launch draws a new one.
    Random::Seed(options.seed ? *options.seed : std::random_device()());
    Resources::AddFolder(Resources::PackagedFolder());
    if (options.size) {
        Display::Resize(*options.size);
    }
    if (!options.firstScene.empty()) {
        LoadFirstScene(options.firstScene);
    }
}

Application::~Application() {
    Quit();
}

std::unique_ptr<Window> Application::OpenWindow(const LaunchOptions& options) {
    auto window = std::make_unique<SdlWindow>(options.size);
    // The screen's density is known only once the window exists, so it is passed on from here.
    m_desktop.Computer().SetScreenDpi(window->Dpi());
    return window;
}

// Needs the window, so it is not for simulated runs.
void Application::Run() {
    FramePacer pacer;
    auto lastTime = std::chrono::steady_clock::now();
    for (m_window->PollEvents(*this); !ShouldQuit(); m_window->PollEvents(*this)) {
        const auto now = std::chrono::steady_clock::now();
        // Measured on every pass, even when paused, but then not given to the pacer. The game
        // therefore does not race to catch up after a long pause.
        const auto elapsed = now - std::exchange(lastTime, now);
        if (m_isPaused) {
            std::this_thread::sleep_for(PAUSED_POLL_INTERVAL);
        } else if (const int ticks = pacer.Advance(elapsed); ticks > 0) {
            RunTicksAndPresent(ticks);
        } else {
            std::this_thread::sleep_for(pacer.UntilNextTick());
        }
    }
    Quit();
}

void Application::RunTicksAndPresent(int ticks) {
    Display::Resize(m_window->GetViewport().size);
    // Ticks that are overdue run without drawing: of 3 ticks, two only update and the third also
    // draws.
    for (int tick = 1; tick < ticks; ++tick) {
        Tick();
    }
    Tick([this] { Draw(); });
    m_window->ShowCursor(Cursor::IsVisible());
    // Reset on each use, so a last tick that did not draw, because the game was paused in the
    // meantime, falls back to Present.
    if (std::exchange(m_isPictureFilled, false)) {
        m_window->ShowPicture();
    } else {
        m_window->Present();
    }
}

void Application::Draw() {
    m_isPictureFilled = m_painter->DrawToWindow(m_window->GetViewport().origin, [this] { return m_window->Picture(); });
}

void Application::Tick(const std::function<void()>& draw) {
    if (m_isPaused) {
        return;
    }
    if (m_isSimulated) {
        // The clock moves first, then the network is waited for, so that the poll below can pass
        // on answers in the same tick. This keeps the outcome from depending on how fast a server
        // is.
        m_simulatedClock.Tick();
        m_desktop.Http().WaitUntilIdle(SIMULATED_PATIENCE);
        // A page's helper runs in real time, which a simulated frame outruns a hundredfold: the frame waits for it as
        // it waits for the network, so that a page ends in about as many frames as it would on a device.
        m_desktop.WebViews().WaitForHelpers(REAL_TICK);
    }
    PollPlatform();
    m_taps.Tick();
    if (m_audio) {
        m_audio->Refresh(Time::TICK);
    }
    m_world.Tick(draw);
    // Checked after the world's tick, so the notice goes out when the first scene has loaded.
    if (Time::Frame() == 1) {
        Notify(AppNotice::DID_FINISH_LAUNCHING);
        // The splash screens' waits hide the renderer's warming up.
        FramePainter::WarmUp();
    }
    if (m_desktop.Links().TakeDeparture()) {
        // A departure is played as a pause with an immediate return, so the game sees both changes
        // although it keeps running.
        SetPaused(true);
        SetPaused(false);
    }
}

void Application::SetPaused(bool paused) {
    if (paused == m_isPaused || m_world.IsQuitting()) {
        return;
    }
    // Set before anyone is told, so that a handler asking for the same state again returns at
    // once.
    m_isPaused = paused;
    Notify(paused ? AppNotice::WILL_RESIGN_ACTIVE : AppNotice::DID_BECOME_ACTIVE);
    m_world.SendPause(paused);
    if (m_audio) {
        m_audio->SetSuspended(paused);
    }
    // Comes after the notices, so what the handlers wrote is saved too. This happens on return as
    // well as on pause.
    m_desktop.SaveStores();
}

void Application::Quit() {
    if (m_world.IsQuitting()) {
        return;
    }
    // Must come before SendQuit, since SetPaused does nothing once the world is quitting.
    SetPaused(true);
    m_desktop.Http().WaitUntilIdle(QUIT_GRACE);
    // Passes on answers that arrived within the grace time, while the game can still store them.
    m_desktop.Http().Poll();
    Notify(AppNotice::WILL_TERMINATE);
    m_world.SendQuit();
    // A second save, for what the quit handlers changed after the pause had saved.
    m_desktop.SaveStores();
    m_isClosed = true;
}

void Application::PollPlatform() {
    try {
        m_desktop.Services().Poll();
    } catch (const std::exception& fault) {
        // One faulty answer is logged and the frame goes on, instead of ending the game.
        Log::Error("in an answer from the platform: {}", fault.what());
    }
}

void Application::Notify(AppNotice notice) {
    try {
        m_desktop.Services().relay.Deliver(notice);
    } catch (const std::exception& fault) {
        // Caught here so that a pause or quit still reaches the world and the save that follow.
        Log::Error("in a notice from the platform: {}", fault.what());
    }
}

void Application::OnPointerDown(Vec2 position) {
    Input::FeedPointerDown(position);
}

void Application::OnPointerMove(Vec2 position) {
    Input::FeedPointerMove(position);
}

void Application::OnPointerUp(Vec2 position) {
    Input::FeedPointerUp(position);
}

void Application::OnScroll(float notches) {
    Input::FeedScroll(notches);
}

void Application::OnFingerDown(int finger, Vec2 position) {
    Input::FeedTouchDown(finger, position);
}

void Application::OnFingerMove(int finger, Vec2 position) {
    Input::FeedTouchMove(finger, position);
}

void Application::OnFingerUp(int finger, Vec2 position) {
    Input::FeedTouchUp(finger, position);
}

void Application::OnKey(Key key, bool down) {
    Input::FeedKey(key, down);
}

void Application::OnFocus(bool focused) {
    // The window starts as focused, so a first report of focus is not passed on.
    if (std::exchange(m_isFocused, focused) != focused) {
        m_world.SendFocus(focused);
    }
}

} // namespace pw
