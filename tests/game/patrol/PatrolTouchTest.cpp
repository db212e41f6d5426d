#include "game/flow/GameManager.h"
#include "kit/touch/TouchArea.h"
#include "support/TestGame.h"

#include <gmock/gmock.h>

namespace pw {
namespace {

/// What the touch controls are told, in order.
struct PressDiary : Tracked {
    PressDiary() {
        TouchArea::Input.Add(this, [this](TouchArea::PressType press) {
            lines.emplace_back(press == TouchArea::PressType::DOWN ? "down" : "up");
        });
    }

    std::vector<std::string> lines;
};

void Tap(TestGame& game, Vec2 at) {
    game->Down(at);
    game->Step(5);
    game->Up();
    game->Step(2);
}

// The patrol screen's touch area ends a press still held when it shows at the next release, once. The start screen's
// own area ends the tap that starts play as it goes, so here that release must end nothing more.
TEST(PatrolTouch, TheTapThatStartsPlayIsOverOnThePatrolScreenAndEachLaterPressEndsOnce) {
    TestGame game;
    game->Down({0.5f, 0.5f});
    ASSERT_TRUE(game->StepUntil([] { return Session::Showing("PatrolGameScreen") != nullptr; }));
    ASSERT_TRUE(GameManager::Instance()->GameStarted());
    PressDiary diary; // as the patrol screen's controls, which listen from when it shows
    game->Up();
    game->Step(2);
    EXPECT_THAT(diary.lines, testing::IsEmpty()) << "the press ended with the start screen";
    Tap(game, {0.5f, 0.3f});
    Tap(game, {0.4f, 0.3f});
    EXPECT_THAT(diary.lines, testing::ElementsAre("down", "up", "down", "up"));
}

} // namespace
} // namespace pw
