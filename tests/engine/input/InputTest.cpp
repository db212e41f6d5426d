/*
 * Feeds finger events to Input between frames and checks what each world step makes of them.
 * Touches() turns the touches of the frame into strings, so one comparison covers their order,
 * finger, phase and position. Fed events are looked at after the next Step(), so each group of
 * feeds below belongs to the frame that follows it.
 */
#include "engine/input/Input.h"
#include "support/TestWorld.h"

#include <gmock/gmock.h>

namespace pw {
namespace {

/// Each touch of this frame as its finger, phase and position.
std::vector<std::string> Touches() {
    // Indexed by the numeric value of the phase, so the order here has to follow it.
    static constexpr std::array PHASES{"began", "moved", "still", "ended"};
    std::vector<std::string> touches;
    for (int index = 0; index < Input::TouchCount(); ++index) {
        const Touch& touch = Input::GetTouch(index);
        touches.push_back(fmt::format("{} {} {} {}", touch.fingerId, PHASES.at(static_cast<int>(touch.phase)),
                                      touch.position.x, touch.position.y));
    }
    return touches;
}

TEST(Input, FingersAreTouchesInTheOrderThatTheyWentDown) {
    using testing::ElementsAre;
    TestWorld world;
    Input::FeedTouchDown(3, {10, 10});
    // Fed in the same frame as the press, this move is held over: the press keeps 10 and the next
    // frame moves to 12, a delta of 2.
    Input::FeedTouchMove(3, {12, 10});
    world.Step();
    EXPECT_THAT(Touches(), ElementsAre("3 began 10 10")) << "a press shows where it happened";
    Input::FeedTouchDown(1, {50, 50});
    world.Step();
    EXPECT_THAT(Touches(), ElementsAre("3 moved 12 10", "1 began 50 50"));
    EXPECT_EQ(Input::GetTouch(0).delta, Vec2(2, 0));
    Input::FeedTouchUp(3, {14, 10});
    Input::FeedTouchMove(1, {60, 50});
    world.Step();
    EXPECT_THAT(Touches(), ElementsAre("3 ended 14 10", "1 moved 60 50"));
    world.Step();
    EXPECT_THAT(Touches(), ElementsAre("1 still 60 50"));
    EXPECT_THROW(Input::GetTouch(1), std::out_of_range);
    EXPECT_FALSE(Input::GetPointer().isDown) << "fingers fed as touches leave the pointer alone";

    Input::SetMultiTouchEnabled(false);
    Input::FeedTouchDown(3, {20, 20});
    world.Step();
    // Lifting the first finger does not promote finger 3, which is still down.
    Input::FeedTouchUp(1, {60, 50});
    world.Step();
    world.Step();
    EXPECT_EQ(Input::TouchCount(), 0) << "a second finger is not seen for as long as it is down";
    Input::FeedTouchUp(3, {20, 20});
    Input::FeedTouchDown(2, {30, 30});
    // The first step sees finger 2 begin and the second sees it still.
    world.Step(2);
    EXPECT_THAT(Touches(), ElementsAre("2 still 30 30"));
}

} // namespace
} // namespace pw
