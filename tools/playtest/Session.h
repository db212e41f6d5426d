#pragma once

#include "app/Application.h"
#include "base/Event.h"
#include "base/Log.h"
#include "playtest/Report.h"

namespace pw {

/// The game stopped getting anywhere, or a step that was asked for cannot be taken.
class PlaytestFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// SIGINT or SIGTERM asked the run to stop. What was played until then stands, and is saved and reported.
class PlaytestStopped : public PlaytestFailure {
public:
    using PlaytestFailure::PlaytestFailure;
};

/// The real game, without a window and on a simulated clock. It can be looked at freely, but acted on only as a player
/// could: through the pointer. Pointer positions are shares of the screen, from the bottom left.
class Session {
public:
    explicit Session(LaunchOptions options);

    /// Every tick is measured, and drawn when there is a way to draw. Throws a PlaytestStopped once a signal asked the
    /// game to quit.
    void Step(int frames = 1);
    /// Marks a moment worth a picture; whoever keeps pictures hears of it.
    void Moment(const std::string& name) const {
        if (m_moment) {
            m_moment(name);
        }
    }
    void OnMoment(std::function<void(const std::string&)> keep) { m_moment = std::move(keep); }
    /// False when the condition still does not hold after that many frames.
    bool StepUntil(const std::function<bool()>& condition, int maxFrames = 3600);
    void DrawWith(std::function<void()> draw) { m_draw = std::move(draw); }

    void Down(Vec2 position);
    void Move(Vec2 position);
    void Up();
    bool IsDown() const { return m_isDown; }
    Vec2 Pointer() const { return m_pointer; }
    /// Takes two frames.
    void Tap(Vec2 position);
    void Tap(SceneObject& object) { Tap(CenterOf(object)); }
    static Vec2 CenterOf(SceneObject& object);

    /// The foremost UI object of that name that shows, or none.
    static Ref<SceneObject> Showing(std::string_view name);
    /// The buttons that would answer a press now, from the back to the front.
    static std::vector<Ref<SceneObject>> Buttons();
    /// The foremost of those that is bound to this action, or none.
    static Ref<SceneObject> ButtonFor(std::string_view action);

    Application& App() { return m_application; }
    Report& Results() { return m_report; }

    /// Raised after every tick.
    Event<> Stepped;
    /// Raised as a tap begins, while the screen is still as the player saw it.
    Event<> Tapping;

private:
    Application m_application;
    Report m_report;
    std::function<void()> m_draw;
    std::function<void(const std::string&)> m_moment;
    Vec2 m_pointer{0.5f};
    bool m_isDown = false;
};

} // namespace pw
