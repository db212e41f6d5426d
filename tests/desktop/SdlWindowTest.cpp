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
    void OnKey(Key key, bool down) override { lines.push_back(fmt::format("key {} {}", int(key), down)); }
    void OnPause(bool) override {}
    void OnFocus(bool) override {}
    void OnLowMemory() override {}
    void OnClose() override {}

    std::vector<std::string> lines;
};

SDL_Event Click(Uint32 type, Uint32 mouse, int x, int y) {
    return {.button = {.type = type, .which = mouse, .button = SDL_BUTTON_LEFT, .x = x, .y = y}};
}

SDL_Event Touch(Uint32 type, SDL_FingerID finger, float x, float y) {
    return {.tfinger = {.type = type, .touchId = 1, .fingerId = finger, .x = x, .y = y}};
}

SDL_Event Press(Uint32 type, SDL_Keycode key, Uint8 repeat = 0) {
    return {.key = {.type = type, .repeat = repeat, .keysym = {.sym = key}}};
}

} // namespace

TEST(SdlWindow, EscapeAndThePhonesBackButtonAreTheBackKey) {
    ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
    SdlWindow window(glm::ivec2(400, 400));
    for (SDL_Event event : {Press(SDL_KEYDOWN, SDLK_ESCAPE), Press(SDL_KEYDOWN, SDLK_ESCAPE, 1),
                            Press(SDL_KEYUP, SDLK_ESCAPE), Press(SDL_KEYDOWN, SDLK_AC_BACK)}) {
        SDL_PushEvent(&event);
    }
    PointerDiary diary;
    window.PollEvents(diary);
    const std::string back = fmt::format("key {}", int(Key::ESCAPE));
    EXPECT_THAT(diary.lines, testing::ElementsAre(back + " true", back + " false", back + " true"));
}

TEST(SdlWindow, FramesShapesBeyondItsRangeWithBars) {
    using Box = std::array<int, 4>;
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
    EXPECT_THAT(diary.lines, testing::ElementsAre("down 150 300", "move 150 200", "up 150 200", "down 0 0", "up 0 0"));
}

} // namespace pw
