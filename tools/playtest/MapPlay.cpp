/*
 * Plays a visit to the city map with taps, drags and pinches. The visit opens the map, waits out
 * its loading and zoom, acts as the policy says, and leaves; a harsh bot has no branch of its own
 * and goes straight to leaving. Targets are world positions, which are projected to fractions of
 * the screen just before use, because each drag moves the map under them. Time passes only through
 * the session's steps, so waits are counted in frames and have an upper limit.
 */
#include "playtest/MapPlay.h"

#include "engine/input/Display.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "game/minigames/citymap/CityMapMinigame.h"
#include "game/minigames/citymap/CopCar.h"
#include "game/minigames/citymap/DragCamera.h"
#include "game/minigames/citymap/MoneyManager.h"
#include "game/minigames/citymap/ZoneManager.h"

namespace pw {

namespace {

constexpr int MAP_LOAD_FRAMES = 600;
// Halved as an integer, so each half of the zoom is 37 frames.
constexpr int ZOOM_FRAMES = 75;

// Looked up afresh on each call, so that no reference to a closed map is kept; null while there is
// none.
Ref<CityMapMinigame> Map() {
    return World::FindComponent<CityMapMinigame>();
}

// Gives a fraction of the display, with 0.5 as the middle, so the limits used below hold at any
// resolution.
Vec2 OnScreen(Vec3 world) {
    return Vec2(Camera::Main()->WorldToScreenPoint(world)) / Display::Size();
}

} // namespace

void MapPlay::Visit() {
    if (const Ref<SceneObject> button = Session::ButtonFor("OnCityMapPressed")) {
        m_session.Tap(*button);
    }
    WaitForTheMap();
    // Without a map there is nothing to play or to leave, so the visit ends here.
    if (!Map()) {
        return;
    }
    // The zoom-out runs under the fade for its first half.
    m_session.StepUntil([] { return !Session::Showing("PopUpFadeTransition"); }, ZOOM_FRAMES / 2);
    m_session.Moment("CityMapZoomOut");
    m_session.Step(ZOOM_FRAMES / 2);
    if (m_policy == Policy::FAIR || m_policy == Policy::LENIENT) {
        FinishLesson();
        m_session.Step(60);
        // One car with a crime is enough for the picture.
        for (const auto& car : World::FindComponents<CopCar>()) {
            if (car->Crime()) {
                m_session.Moment("CityMapRoute");
                break;
            }
        }
        Open();
        Collect();
    } else if (m_policy == Policy::MONKEY) {
        Monkey();
    }
    Leave();
}

// The component may be found before it is enabled, so both are waited for.
void MapPlay::WaitForTheMap() {
    m_session.StepUntil([] { return Map() && Map()->IsActiveAndEnabled(); }, MAP_LOAD_FRAMES);
}

void MapPlay::Collect() {
    // Waiting for piles in flight uses up tries too, so a pile that never goes cannot hold the bot
    // here.
    for (int tries = 0; tries < 30 && Map()->GetMoneyManager()->GetNumActiveElements() > 0; ++tries) {
        const MoneyManager& cash = *Map()->GetMoneyManager();
        Ref<Money> pile;
        // A pressed pile can still be in the active list while it flies, and must not be tapped
        // again.
        for (const Ref<Money>& candidate : cash.GetActiveElements()) {
            if (candidate && !candidate->IsPressed()) {
                pile = candidate;
                break;
            }
        }
        if (!pile) {
            m_session.Step(30); // the last ones are on their way to the counter
            continue;
        }
        if (BringIntoView(pile->Object().Position())) {
            // Aims a little above the pile's own position.
            Tap(pile->Object().Position() + Vec3(0, 0.8f, 0));
            m_session.Step(8);
            m_session.Moment("CityMapPileBursting");
            m_session.Step(30);
        } else {
            pile->Collect(); // out of reach of the pointer: the bot has seen enough of it
        }
    }
    m_session.Step(160);
}

void MapPlay::Open() {
    ZoneManager& zones = *Map()->GetZoneManager();
    // The walls are looked through anew on each try. One that cannot be brought into view is not
    // tapped, but still costs a try.
    for (int tries = 0; tries < 6; ++tries) {
        Ref<LockedZone> wall;
        for (const Ref<LockedZone>& candidate : zones.GetActiveElements()) {
            if (candidate && candidate->IsUnlockable() && !candidate->IsUnlocked()) {
                // There is no break, so the last wall that can be opened is taken.
                wall = candidate;
            }
        }
        if (!wall) {
            return;
        }
        // A map still gliding would shift the wall between projecting its position and tapping it.
        m_session.StepUntil([&] { return !Map()->GetDragCamera()->IsGliding(); }, 120);
        if (BringIntoView(wall->Object().Position())) {
            Tap(wall->Object().Position() + Vec3(0, 1, 0));
        }
        m_session.Step(58); // the wall still stands, and the district behind it takes its colours
        m_session.Moment("CityMapDistrictOpening");
        m_session.Step(150);
    }
}

void MapPlay::Monkey() {
    // The stream belongs to the caller, so every draw here also changes what the caller draws
    // after the visit.
    for (int moves = m_random.Range(4, 10); moves > 0; --moves) {
        const auto anywhere = [&] { return Vec2{m_random.Range(0.1f, 0.9f), m_random.Range(0.2f, 0.8f)}; };
        switch (m_random.Range(0, 3)) {
        case 0: Drag(anywhere(), anywhere(), m_random.Range(5, 25)); break;
        case 1: Pinch(m_random.Range(0.05f, 0.4f), m_random.Range(0.05f, 0.4f), m_random.Range(8, 20)); break;
        // Every number other than 0 and 1 ends in a tap.
        default: m_session.Tap(anywhere()); break;
        }
        m_session.Step(m_random.Range(1, 40));
    }
}

bool MapPlay::BringIntoView(Vec3 world) {
    for (int drags = 0; drags < 12; ++drags) {
        const Vec2 at = OnScreen(world);
        if (std::abs(at.x - 0.5f) < 0.3f && std::abs(at.y - 0.5f) < 0.3f) {
            return true;
        }
        // Pull the point towards the middle, at most a third of the screen at a time.
        const Vec2 pull = glm::clamp(Vec2(0.5f) - at, Vec2(-0.3f), Vec2(0.3f));
        Drag(Vec2(0.5f) - pull * 0.5f, Vec2(0.5f) + pull * 0.5f, 12);
        m_session.Step(40); // let the glide die down
    }
    // After twelve drags the map may be unable to move further, so a point nearer the edge will
    // do, as long as a tap can still reach it.
    const Vec2 at = OnScreen(world);
    return at.x > 0.05f && at.x < 0.95f && at.y > 0.1f && at.y < 0.9f;
}

void MapPlay::Drag(Vec2 from, Vec2 to, int frames) {
    m_session.Down(from);
    // The press gets a frame of its own at the start point before the pointer moves. The loop then
    // begins at 1 and ends exactly on the end point.
    m_session.Step();
    for (int frame = 1; frame <= frames; ++frame) {
        m_session.Move(Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
        m_session.Step();
    }
    m_session.Up();
    m_session.Step();
}

// A spread is the gap between the fingers as a share of the display's width: 0.4 puts each finger
// 0.2 of the width from the middle. These touches are fed in pixels, unlike the session's own.
void MapPlay::Pinch(float from, float to, int frames) {
    const auto fingers = [](float spread) {
        const Vec2 middle = Display::Size() * 0.5f;
        const Vec2 apart(spread * Display::Width() * 0.5f, 0);
        return std::pair(middle - apart, middle + apart);
    };
    auto [first, second] = fingers(from);
    Input::FeedTouchDown(0, first);
    Input::FeedTouchDown(1, second);
    m_session.Step();
    for (int frame = 1; frame <= frames; ++frame) {
        std::tie(first, second) = fingers(Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
        Input::FeedTouchMove(0, first);
        Input::FeedTouchMove(1, second);
        m_session.Step();
    }
    // Both fingers lift before the next step, so that no frame sees one finger left and takes it
    // for a drag.
    Input::FeedTouchUp(1, second);
    Input::FeedTouchUp(0, first);
    m_session.Step(2);
}

void MapPlay::Tap(Vec3 world) {
    m_session.Tap(OnScreen(world));
}

// Does nothing but wait out the limit when no lesson comes up, so it may be called more than once.
void MapPlay::FinishLesson() {
    // The lesson holds the map until its pile is banked; it shows once the camera has reached the pile.
    constexpr int LESSON_FRAMES = 150;
    m_session.StepUntil([] { return Session::ButtonFor("OnCollectPressed") != nullptr; }, LESSON_FRAMES);
    if (const Ref<SceneObject> lesson = Session::ButtonFor("OnCollectPressed")) {
        m_session.Tap(*lesson);
    }
}

void MapPlay::Leave() {
    // The harsh bot and the monkey have not dealt with the lesson yet, and it would keep them from
    // leaving.
    FinishLesson();
    if (const Ref<SceneObject> exit = Session::ButtonFor("Exit")) {
        m_session.Tap(*exit);
    } else if (const Ref<SceneObject> start = Session::ButtonFor("TapToStart")) {
        m_session.Tap(*start);
    }
    m_session.StepUntil([] { return !Map(); }, MAP_LOAD_FRAMES);
}

} // namespace pw
