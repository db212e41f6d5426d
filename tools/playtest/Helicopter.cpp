#include "playtest/Helicopter.h"
#include "core/Ruzevore.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "game/common/Tuning.h"
#include "game/minigames/helicopter/CameraController.h"
#include "playtest/Bot.h"
#include "settings/flow/VIPSettings.h"

namespace pw {

namespace {

constexpr Vec2 MIDDLE{0.5f, 0.5f};
/// A drag of this much a frame already turns the view at its top speed.
constexpr float BRISK_DRAG = 0.012f;
/// Beyond this the finger starts again from the middle.
constexpr float REACH = 0.3f;
constexpr int LOOKING_FRAMES = 45;
/// Where the player looks when not at the car: well up the road, in its middle.
constexpr Vec3 AWAY{-1.8f, 0, 30};

Ref<CameraController> Rig() {
    return World::FindComponent<CameraController>();
}

bool Press(Session& session, std::string_view action) {
    const Ref<SceneObject> button = Session::ButtonFor(action);
    if (button) {
        session.Up();
        session.Tap(*button);
    }
    return button;
}

} // namespace

bool Helicopter::AnswerOffer(Session& session, Policy policy) {
    if (!Session::ButtonFor("OnStartChopperPressed")) {
        return false;
    }
    session.Up();
    session.Step(30); // the offer has to be read
    // Where the settings make the offer free, there is no decline to wait for.
    if (policy == Policy::HARSH && !RemoteTuning().vipSettings->swapForFree) {
        if (!Press(session, "OnNoThanksPressed")) {
            session.Step();
        }
        return true;
    }
    // A lenient player watches the video when one is asked for; a fair one takes the offer as it comes.
    Press(session, "OnStartChopperPressed");
    return true;
}

bool Helicopter::Chase(Session& session) {
    if (!Rig()) {
        return false;
    }
    if (Session::ButtonFor("OnContinuePressed")) {
        session.Up();
        session.Step(LOOKING_FRAMES);
        Press(session, "OnContinuePressed");
        return true;
    }
    if (Session::ButtonFor("OnRoadBlockPressed")) {
        // The button comes up as the lock completes; a player sees it before reaching for it.
        for (int frame = 0; frame < LOOKING_FRAMES; ++frame) {
            Aim(session);
        }
        Press(session, "OnRoadBlockPressed");
        return true;
    }
    Aim(session);
    return true;
}

void Helicopter::Aim(Session& session, bool onCar) {
    const Ref<CameraController> rig = Rig();
    const Ref<Camera> camera = rig ? rig->GetCamera() : nullptr;
    const Ref<SceneObject> car = rig ? rig->GetFollowTarget() : nullptr;
    if (!camera || !car || !camera->IsEnabled()) {
        session.Step();
        return;
    }
    const Vec3 goal = onCar ? car->Position() + Vec3(0, 0.8f, 0) : car->Position() + AWAY;
    const Vec3 onScreen = camera->WorldToViewportPoint(goal);
    const Vec2 off = onScreen.z > 0 ? Vec2(onScreen) - MIDDLE : Vec2(0, 0.2f);
    if (!session.IsDown() || glm::distance(session.Pointer(), MIDDLE) > REACH) {
        session.Up();
        session.Step();
        session.Down(MIDDLE);
        session.Step();
    }
    // Dragging towards a point turns the view towards it; near it, slowly, so as not to swing past.
    const Vec2 step = ClampMagnitude(off * 0.25f, BRISK_DRAG);
    session.Move(session.Pointer() + step);
    session.Step();
}

std::optional<float> Helicopter::Lock() {
    const Ref<CameraController> rig = Rig();
    return rig ? std::optional(rig->LookAtTime() / rig->LookAtDuration()) : std::nullopt;
}

} // namespace pw
