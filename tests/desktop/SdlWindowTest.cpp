/*
 * Pushes made-up SDL events into the queue, lets the window poll them, and compares what its
 * listener hears with an expected diary. SDL counts y downwards from the top of the surface, while
 * the listener gets positions counted upwards from the bottom of the framed picture. The framing
 * is also checked alone, with sizes inside and outside the allowed range of shapes.
 */
#include "desktop/window/SdlWindow.h"

#include <SDL2/SDL.h>
#include <gmock/gmock.h>

namespace pw {
namespace {

struct PointerDiary : Window::Listener {
    void Note(const char* what, Vec2 at) { lines.push_back(fmt::format("{} {} {}", what, int(at.x), int(at.y))); }
    void OnPointerDown(Vec2 at) override { Note("down", at); }
    void OnPointerMove(Vec2 at) override { Note("move", at); }
    void OnPointerUp(Vec2 at) override { Note("up", at); }
    void OnScroll(float) override {}
    void OnKey(Key, bool) override {}
    void OnPause(bool) override {}
    void OnFocus(bool) override {}
    void OnLowMemory() override {}
    void OnClose() override {}

    std::vector<std::string> lines;
};

/// Fingers too, and the distance between the first two each time that the second has moved.
struct FingerDiary : PointerDiary {
    // Finger lines go into the same list as the inherited pointer lines, so a test can check how
    // the two interleave.
    void OnFingerDown(int finger, Vec2 at) override { Place("finger down", finger, at); }
    void OnFingerMove(int finger, Vec2 at) override { Place("finger move", finger, at); }
    void OnFingerUp(int finger, Vec2 at) override {
        Place("finger up", finger, at);
        // Erased after the last position was noted, so a release still counts as a placement.
        fingers.erase(finger);
    }
    void Place(const char* what, int finger, Vec2 at) {
        lines.push_back(fmt::format("{} {}", what, finger));
        fingers[finger] = at;
        // In a pinch finger 0 is placed before finger 1, so measuring here sees both new
        // positions. When the pinch ends, finger 0 is gone by the time finger 1 lifts, and no
        // distance is added.
        if (finger == 1 && fingers.size() >= 2) {
            distances.push_back(RoundToInt(glm::distance(fingers.begin()->second, std::next(fingers.begin())->second)));
        }
    }

    std::map<int, Vec2> fingers;
    std::vector<int> distances;
};

// The mouse id matters: SDL_TOUCH_MOUSEID marks mouse events that SDL derives from touches, and 0
// stands for a real mouse here.
SDL_Event Click(Uint32 type, Uint32 mouse, int x, int y) {
    return {.button = {.type = type, .which = mouse, .button = SDL_BUTTON_LEFT, .x = x, .y = y}};
}

// SDL gives finger positions as fractions of the window, from 0 to 1, not as pixels.
SDL_Event Touch(Uint32 type, SDL_FingerID finger, float x, float y) {
    return {.tfinger = {.type = type, .touchId = 1, .fingerId = finger, .x = x, .y = y}};
}

} // namespace

TEST(SdlWindow, FramesShapesBeyondItsRangeWithBars) {
    using Box = std::array<int, 4>;
    // 540 by 960 is within range and fills the surface. At 1920 by 1080 the width stops at three
    // quarters of the height, 810, leaving 555 on each side. At 90 by 410 the height stops at 210,
    // leaving 100 above and below. An empty surface still gives a box of 1 by 1.
    for (const auto& [surface, expected] : {std::pair{glm::ivec2(540, 960), Box{0, 0, 540, 960}},
                                            {{1920, 1080}, {555, 0, 810, 1080}},
                                            {{90, 410}, {0, 100, 90, 210}},
                                            {{0, 0}, {0, 0, 1, 1}}}) {
        const auto [origin, size] = SdlWindow::Fit(surface);
        EXPECT_EQ((Box{origin.x, origin.y, size.x, size.y}), expected);
    }
}

TEST(SdlWindow, MouseAndTouchFeedOnePointer) {
    ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
    // A square is too wide, so the picture is 300 across with bars of 50. A touch at 0.5, 0.25
    // lies at 200, 100 on the surface and is heard as 150, 300.
    SdlWindow window(glm::ivec2(400, 400));
    for (SDL_Event event : {
             Click(SDL_MOUSEBUTTONDOWN, SDL_TOUCH_MOUSEID, 200, 100),
             Touch(SDL_FINGERDOWN, 7, 0.5f, 0.25f),
             Touch(SDL_FINGERDOWN, 8, 0, 0),
             Touch(SDL_FINGERUP, 8, 0, 0),
             Touch(SDL_FINGERMOTION, 7, 0.5f, 0.5f),
             Touch(SDL_FINGERUP, 7, 0.5f, 0.5f),
             Click(SDL_MOUSEBUTTONUP, SDL_TOUCH_MOUSEID, 200, 200),
             Click(SDL_MOUSEBUTTONDOWN, 0, 50, 399),
             SDL_Event{.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}},
         }) {
        SDL_PushEvent(&event);
    }
    PointerDiary diary;
    window.PollEvents(diary);
    // The derived mouse events are dropped, since their finger was already heard, and the second
    // finger does not disturb the pointer. The real mouse press gets its "up" from the loss of
    // focus, as no button release was sent.
    EXPECT_THAT(diary.lines, testing::ElementsAre("down 150 300", "move 150 200", "up 150 200", "down 0 0", "up 0 0"));
}

TEST(SdlWindow, ReportsEachFingerAndPinchesWithTheMouse) {
    using testing::ElementsAre;
    ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
    SdlWindow window(glm::ivec2(400, 400));
    // Each poll starts a new diary, but the window keeps its fingers from one poll to the next.
    // The loop copies each event because SDL_PushEvent wants a pointer it may write through.
    const auto poll = [&](std::initializer_list<SDL_Event> events) {
        for (SDL_Event event : events) {
            SDL_PushEvent(&event);
        }
        FingerDiary diary;
        window.PollEvents(diary);
        return diary;
    };

    // Finger 7 becomes 0 and holds the pointer; 9 becomes 1. After 7 lifts, 5 takes both number 0
    // and the pointer, although 9 is still down.
    FingerDiary touches = poll({Touch(SDL_FINGERDOWN, 7, 0.5f, 0.5f), Touch(SDL_FINGERDOWN, 9, 0.75f, 0.5f),
                                Touch(SDL_FINGERUP, 7, 0.5f, 0.5f), Touch(SDL_FINGERDOWN, 5, 0.25f, 0.5f),
                                Touch(SDL_FINGERUP, 9, 0.75f, 0.5f), Touch(SDL_FINGERUP, 5, 0.25f, 0.5f)});
    EXPECT_THAT(touches.lines,
                ElementsAre("down 150 200", "finger down 0", "finger down 1", "up 150 200", "finger up 0",
                            "down 50 200", "finger down 0", "finger up 1", "up 50 200", "finger up 0"))
        << "a finger takes the smallest free number, and the pointer when no other holds it";

    SDL_Event wheel{.wheel = {.type = SDL_MOUSEWHEEL, .y = 2, .preciseY = 2}};
    FingerDiary turning = poll({wheel, wheel});
    EXPECT_THAT(turning.lines, ElementsAre("finger down 0", "finger down 1", "finger move 0", "finger move 1",
                                           "finger move 0", "finger move 1"));
    // The pinch starts 200 apart and each of the four notches, two per event, adds 40, which makes
    // 360.
    EXPECT_EQ(turning.distances.back(), 200 + 4 * 40);
    EXPECT_THAT(poll({}).lines, ElementsAre("finger up 0", "finger up 1")) << "the pinch ends when the wheel rests";

    SDL_SetModState(KMOD_LCTRL);
    FingerDiary dragging = poll(
        {Click(SDL_MOUSEBUTTONDOWN, 0, 100, 100), SDL_Event{.motion = {.type = SDL_MOUSEMOTION, .x = 150, .y = 300}},
         SDL_Event{.motion = {.type = SDL_MOUSEMOTION, .x = 0, .y = 100}}, Click(SDL_MOUSEBUTTONUP, 0, 0, 100)});
    // The modifier state belongs to SDL, not to the window, so it is cleared before anything else
    // can see Ctrl held.
    SDL_SetModState(KMOD_NONE);
    // The distance starts at 200 and changes by 2 per pixel sideways: from x 100 to 150 gives 300.
    // At x 0 it would be 0 and is held at the closest distance. The vertical movement does not
    // count.
    EXPECT_THAT(dragging.distances, ElementsAre(200, 300, FingerSet::PINCH_CLOSEST));
    EXPECT_THAT(dragging.lines, testing::Not(testing::Contains(testing::StartsWith("down"))))
        << "a drag with Ctrl held pinches in place of a press";
}

} // namespace pw
