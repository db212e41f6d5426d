#include "engine/ui/graphics/Text.h"
#include "kit/widgets/TimerWidget.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

namespace pw {
namespace {

TEST(TimerWidget, CountsDownThroughItsActionsAndStopsAtZero) {
    TestWorld world;
    const Ref<SceneObject> object = world.Build(R"({"Text": {}, "TimerWidget": {"display": ".", "timeActions": [
        {"time": 3, "action": ["PauseTimer"]}, {"time": 64, "action": ["PauseTimer"]}]}})");
    const Ref<TimerWidget> timer = object->GetComponent<TimerWidget>();
    int finishes = 0;
    timer->StartCountDown(65.5f, [&] { ++finishes; });
    for (const char* shown : {"01:04", "00:03", "00:00"}) {
        EXPECT_EQ(finishes, 0);
        timer->ResumeTimer();
        ASSERT_TRUE(world.StepUntil([&] { return !timer->IsRunning(); }, 4000));
        EXPECT_EQ(object->GetComponent<Text>()->GetText(), shown);
    }
    world.Step(5);
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(TimerWidget::ActionTime(), 3);
}

} // namespace
} // namespace pw
