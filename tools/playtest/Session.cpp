/*
 * Runs the game frame by frame and plays it through the pointer. Down, Move and Up only feed
 * input, turning shares of the screen into pixels; frames run in Step, on which StepUntil and Tap
 * are built. The pointer's last place and whether it is held are kept between calls, so a release
 * needs no position. The static lookups read the UI as it stands between frames.
 */
#include "playtest/Session.h"
#include "engine/input/Display.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Ui.h"
#include "engine/ui/controls/Button.h"

#include <chrono>
#include <cstring>

namespace pw {

namespace {

LaunchOptions Simulated(LaunchOptions options) {
    options.isSimulated = true;
    return options;
}

template <class Work>
double MillisecondsOf(const Work& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

} // namespace

Session::Session(LaunchOptions options) : m_application(Simulated(std::move(options))) {}

void Session::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        // Checked before each frame, so a long run stops at a frame's boundary, while Step(0)
        // never throws.
        if (const int signal = QuitSignals::Received()) {
            throw PlaytestStopped(fmt::format("stopped by SIG{}", sigabbrev_np(signal)));
        }
        double drawing = 0;
        const auto draw = [&] { drawing = m_draw ? MillisecondsOf(m_draw) : 0; };
        const double whole = MillisecondsOf([&] { m_application.Tick(draw); });
        // Drawing happens inside the tick, so its time is taken off again: a tick of 12 ms with 9
        // ms of drawing counts as 3 ms of game and 12 ms in whole. Without a way to draw, no whole
        // time is given.
        m_report.AddFrame(whole - drawing, m_draw ? std::optional(whole) : std::nullopt);
        Stepped.Raise();
    }
}

bool Session::StepUntil(const std::function<bool()>& condition, int maxFrames) {
    for (int frame = 0; frame < maxFrames && !condition(); ++frame) {
        Step();
    }
    // Asked once more, since the last frame may have fulfilled it; with maxFrames at 0 this is the
    // only check.
    return condition();
}

void Session::Down(Vec2 position) {
    Up();
    m_isDown = true;
    Input::FeedPointerDown((m_pointer = position) * Display::Size());
}

void Session::Move(Vec2 position) {
    Input::FeedPointerMove((m_pointer = position) * Display::Size());
}

void Session::Up() {
    // Clears the flag as it reads it, so a second Up feeds nothing, and Down can call this without
    // asking first.
    if (std::exchange(m_isDown, false)) {
        Input::FeedPointerUp(m_pointer * Display::Size());
    }
}

void Session::Tap(Vec2 position) {
    Tapping.Raise();
    // A pointer still held is lifted and given a frame of its own, so that its release stays apart
    // from the new press; such a tap takes three frames.
    Step(m_isDown ? (Up(), 1) : 0);
    Down(position);
    Up();
    Step(2);
}

Vec2 Session::CenterOf(SceneObject& object) {
    return RectTransform::Of(object).GetScreenRect().Center() / Display::Size();
}

Ref<SceneObject> Session::Showing(std::string_view name) {
    return Ui::FindShowing(name);
}

std::vector<Ref<SceneObject>> Session::Buttons() {
    std::vector<Ref<SceneObject>> buttons = Ui::Showing();
    std::erase_if(buttons,
                  [](SceneObject* object) { return !object->GetComponent<Selectable>() || !Ui::CanPress(*object); });
    return buttons;
}

Ref<SceneObject> Session::ButtonFor(std::string_view action) {
    Ref<SceneObject> foremost;
    for (SceneObject* object : Ui::Showing()) {
        const Ref<Button> button = object->GetComponent<Button>();
        if (button && button->Actions().Calls(action) && Ui::CanPress(*object)) {
            // No early exit: the list runs from back to front, so the last match is the foremost.
            foremost = object;
        }
    }
    return foremost;
}

} // namespace pw
