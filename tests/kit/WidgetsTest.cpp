/*
 * Checks the timer, notice, text and button widgets by building each from JSON and stepping the
 * world through its timing. Finish callbacks are counted to show that they come once, or not at
 * all when the work is cut short. The waits are chosen to fall on either side of a widget's own
 * time, so changing a step count can make a check meaningless.
 */
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/graphics/Text.h"
#include "kit/widgets/ButtonGroupController.h"
#include "kit/widgets/TextWriter.h"
#include "kit/widgets/TimedNotice.h"
#include "kit/widgets/TimerWidget.h"
#include "support/TestWorld.h"

#include <gmock/gmock.h>

namespace pw {
namespace {

TEST(TimerWidget, CountsDownThroughItsActionsAndStopsAtZero) {
    TestWorld world;
    // The actions are listed in rising order, but a countdown meets 64 before 3. Each pauses the
    // timer, which gives the loop a place to read the display.
    const Ref<SceneObject> object = world.Build(R"({"Text": {}, "TimerWidget": {"display": ".", "timeActions": [
        {"time": 3, "action": ["PauseTimer"]}, {"time": 64, "action": ["PauseTimer"]}]}})");
    const Ref<TimerWidget> timer = object->GetComponent<TimerWidget>();
    int finishes = 0;
    timer->StartCountDown(65.5f, [&] { ++finishes; });
    for (const char* shown : {"01:04", "00:03", "00:00"}) {
        // A pause also stops the timer, but must not count as a finish.
        EXPECT_EQ(finishes, 0);
        timer->ResumeTimer();
        // The frame limit makes a timer that never stops fail here instead of hanging the test.
        ASSERT_TRUE(world.StepUntil([&] { return !timer->IsRunning(); }, 4000));
        EXPECT_EQ(object->GetComponent<Text>()->GetText(), shown);
    }
    world.Step(5);
    EXPECT_EQ(finishes, 1);
    // Holds the time of the last action that ran, and outlives the countdown.
    EXPECT_EQ(TimerWidget::ActionTime(), 3);
}

TEST(TimedNotice, StartsHiddenAndEachShowGivesItsWholeTimeAgainUntilItGoesOrIsHidden) {
    TestWorld world;
    const Ref<SceneObject> object =
        world.Build(R"({"TimedNotice": {"notice": "Word", "showTime": 1}, "children": [{"name": "Word"}]})");
    const Ref<TimedNotice> notice = object->GetComponent<TimedNotice>();
    const Ref<SceneObject> word = object->Find("Word");
    EXPECT_FALSE(word->IsActive());

    notice->Show();
    world.StepSeconds(0.7f);
    EXPECT_TRUE(word->IsActive());
    notice->Show(); // again, before the first time is up
    // By now 1.4 seconds have passed since the first show but only 0.7 since the second. The next
    // wait brings that to 1.2, beyond the one second allowed.
    world.StepSeconds(0.7f);
    EXPECT_TRUE(word->IsActive()) << "showing again starts its time afresh";
    world.StepSeconds(0.5f);
    EXPECT_FALSE(word->IsActive());

    notice->Show();
    world.Step();
    notice->Hide();
    EXPECT_FALSE(word->IsActive());
    notice->Show();
    world.StepSeconds(0.7f);
    EXPECT_TRUE(word->IsActive()) << "after a hide it comes back for its whole time";
}

TEST(TextWriter, TypesWholeCharactersAndShortTagsInOneStep) {
    TestWorld world;
    const Ref<SceneObject> object = world.Build(R"({"Text": {}, "TextWriter": {}})");
    const Ref<TextWriter> writer = object->GetComponent<TextWriter>();
    const Ref<Text> label = object->GetComponent<Text>();
    int finishes = 0;
    std::vector<std::string> shown;
    writer->SetText("<b>Hi</b> é!", 0, [&] { ++finishes; });
    // The text is read before each step, so the first entry is what SetText showed at once. The
    // size limit ends the loop if the finish never comes.
    for (; finishes == 0 && shown.size() < 20; world.Step()) {
        shown.push_back(label->GetText());
    }
    // The bold run appears whole, never with an open tag. The é takes two bytes in UTF-8 and must
    // not be cut between them.
    EXPECT_THAT(shown, testing::ElementsAre("<b>Hi</b>", "<b>Hi</b> ", "<b>Hi</b> é", "<b>Hi</b> é!"));

    writer->SetText("Pull over", 0, [&] { ++finishes; });
    writer->FinishMessage();
    world.Step(20);
    EXPECT_EQ(label->GetText(), "Pull over");
    // Finishing early shows the full text but does not call the second callback, so the count
    // stays at 1.
    EXPECT_EQ(finishes, 1);
}

TEST(ButtonGroupController, ScalesOnlyWhenItsStateChangesEvenWhileHidden) {
    TestWorld world;
    const Ref<SceneObject> object = world.Build(R"({"scale": 0, "ButtonGroupController": {}})");
    const Ref<ButtonGroupController> group = object->GetComponent<ButtonGroupController>();
    group->ScaleOnScreen();
    world.Step(20);
    // The group is already on, so this must not start the growth again from 0; the scale is read
    // without a step in between.
    group->ScaleOnScreen();
    EXPECT_EQ(object->LocalScale(), Vec3(1));
    group->ScaleOffScreen();
    // Hidden directly after the request, the group must still reach 0.
    object->SetActive(false);
    world.Step(20);
    EXPECT_EQ(object->LocalScale(), Vec3(0));
}

TEST(ButtonGroupController, AnswersOnceGrownOrAfterAQuietMomentWhenItComesOnUnderATappingFinger) {
    TestWorld world;
    const Ref<SceneObject> object = world.Build(R"({"scale": 0, "ButtonGroupController": {"settleTime": 0.5}})");
    const Ref<ButtonGroupController> group = object->GetComponent<ButtonGroupController>();
    // The JSON names no CanvasGroup; the controller brings its own and fades the buttons through
    // it.
    const auto isFaded = [&] { return object->GetComponent<CanvasGroup>()->GetAlpha() < 1; };
    EXPECT_FALSE(group->TakesTaps());

    // On a still screen, the buttons answer as soon as they have grown.
    group->ScaleOnScreen();
    EXPECT_FALSE(group->TakesTaps());
    world.Step(13);
    EXPECT_TRUE(group->TakesTaps());
    EXPECT_TRUE(object->GetComponent<CanvasGroup>()->IsInteractable());
    EXPECT_FALSE(isFaded());
    world.Tap(Vec2(10));
    world.Step(2);
    EXPECT_TRUE(group->TakesTaps()) << "once settled, taps are the buttons'";
    group->ScaleOffScreen();
    EXPECT_FALSE(group->TakesTaps());
    // Lets the earlier tap grow older than the settle time, so that only the next one counts.
    world.Step(60);

    // Under a finger that is still tapping, they wait, faded, for a moment without a tap.
    world.Tap(Vec2(10));
    world.Step(5);
    group->ScaleOnScreen();
    EXPECT_FALSE(object->GetComponent<CanvasGroup>()->IsInteractable());
    EXPECT_TRUE(isFaded());
    world.Step(20);
    world.Tap(Vec2(10));
    // Counted from the tap, 25 steps are still within the half second of quiet and the 10 that
    // follow go beyond it. Counted from the start of growth, 45 steps would have been enough.
    world.Step(25);
    EXPECT_FALSE(group->TakesTaps()) << "a tap in the moment starts it again";
    world.Step(10);
    EXPECT_TRUE(group->TakesTaps());
    EXPECT_FALSE(isFaded());
}

} // namespace
} // namespace pw
