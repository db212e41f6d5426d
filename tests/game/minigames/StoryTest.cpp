/*
 * Plays the heist story level from a new install and checks that a failed stage is repeated, that
 * the whole story counts as one level, and how the taser ends it. The fixture serves its settings
 * from a test backend, launches a session against it and records the analytics events. The tests
 * then choose story buttons by the result they carry and compare saved progress with the recorded
 * events.
 */
#include "core/Brelvo.h"
#include "core/Ruzevore.h"
#include "core/loading/ProgressManager.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "game/common/save/GameBuckets.h"
#include "game/flow/LevelManager.h"
#include "game/minigames/story/LevelRoot.h"
#include "game/minigames/story/screen/ChoiceButton.h"
#include "playtest/Bot.h"
#include "support/ErrorWatch.h"
#include "support/EventRecorder.h"
#include "support/TempFolder.h"
#include "support/backend/TestBackend.h"

#include <gmock/gmock.h>

namespace pw {
namespace {

using enum Stage::StagePassStates;

// The first name in the order matches no level that the test expects to see: the heist, second in
// the list, must still come first. The taser marker is filled in by Launch.
constexpr std::string_view HEIST_FIRST = R"({"pathwardenSettings": {"policeStorySettings": {
    "policeStoryEveryXLevels": 1, "policeStoryLevelOrder": ["bogus", "ps_level_heist"], "policeStoryLevelsLoop": true,
    "offerTaser": %TASER%}}})";

/// A new install whose served settings make its first level the heist.
struct HeistGame : testing::Test, ErrorWatch {
    // The settings have to be served before the session starts, since the game fetches them as it
    // launches. The recorder is attached at the start screen, so it holds only events sent from
    // there on, and the final tap starts the level.
    void Launch(bool offerTaser = false) {
        std::string settings(HEIST_FIRST);
        // Replaces the 7 characters of the marker with a bare true or false, so that the JSON
        // holds a boolean and not a string.
        settings.replace(settings.find("%TASER%"), 7, offerTaser ? "true" : "false");
        backend.SetSettings(settings);
        const Deployment server = backend.GetDeployment();
        const auto config = folder.Write(
            "config.json",
            fmt::format(R"({{"liveUrl": "{}", "analyticsUrl": "{}", "caFile": "{}", "network": "online"}})",
                        server.liveUrl, server.analyticsUrl, server.caFile));
        session.emplace(LaunchOptions{.dataFolder = folder.Path() / "data", .configFile = config, .seed = 1});
        ASSERT_TRUE(session->StepUntil(&Bot::IsAtStartScreen));
        recorder = EventRecorder::Attach();
        session->Tap(Vec2(0.5f, 0.42f));
    }

    /// The button of the row on show that sends this, once it can be pressed.
    static Ref<SceneObject> Choice(Stage::StagePassStates state) {
        // Goes by the result that a button carries, not by its name or place, so the tests do not
        // depend on how the choices are laid out. Returns null when there is no such button.
        for (const Ref<SceneObject>& button : Session::Buttons()) {
            if (const Ref<ChoiceButton> choice = button->GetComponent<ChoiceButton>();
                choice && choice->PassState() == state) {
                return button;
            }
        }
        return nullptr;
    }

    void Choose(Stage::StagePassStates state) {
        // Allows up to 3600 frames, because a stage's scene may have to play before its choices
        // open. If they never do, only this helper returns and the test goes on.
        ASSERT_TRUE(session->StepUntil([&] { return Choice(state) != nullptr; }, 60 * 60));
        session->Tap(*Choice(state));
    }

    static int Stage() { return LevelRoot::Instance()->CurrentStage(); }
    // A pip counts as unlit when the row is not on show at all.
    static bool Lit(int pip) {
        const Ref<SceneObject> pips = Session::Showing("Pips");
        return pips && pips->Child(pip).Find("Done")->IsActive();
    }

    // Compares the text of each entry whatever its key, so a record that held the value under two
    // keys would count twice.
    int Count(std::string_view event, std::string_view value) const {
        int count = 0;
        for (const JsonTable& record : recorder->Named(event)) {
            for (const JsonEntry& entry : record) {
                count += entry.value.Is<std::string>() && entry.value.Text() == value;
            }
        }
        return count;
    }

    // Members are destroyed in reverse order, so the session ends while the server and the data
    // folder it uses still exist.
    TestBackend backend;
    TempFolder folder;
    std::optional<Session> session;
    Ref<EventRecorder> recorder;
};

TEST_F(HeistGame, IsTheFirstLevelAndAFailedStageIsReplayedUntilTheStoryEndsAsOneLevel) {
    Launch();
    ASSERT_TRUE(LevelManager::Instance()->IsPoliceStoryLevel());
    EXPECT_EQ(LevelManager::Instance()->GetLevelData<LevelData>()->clientID, "ps_level_heist");
    ASSERT_TRUE(session->StepUntil([] { return Session::Showing("Pips") != nullptr; }));
    EXPECT_EQ(Session::Showing("Pips")->ChildCount(), 5);

    ASSERT_TRUE(session->StepUntil([&] { return Choice(NEXT_STAGE) != nullptr; }, 60 * 60));
    // Pressed through the component, not by a tap, so that both presses arrive within the same
    // frame.
    const Ref<ChoiceButton> pass = Choice(NEXT_STAGE)->GetComponent<ChoiceButton>();
    pass->Button_Pressed();
    pass->Button_Pressed();
    session->Step(2);
    EXPECT_EQ(Stage(), 1) << "a second press before the advert point is done sends nothing more";
    Choose(FAIL);
    ASSERT_TRUE(session->StepUntil([] { return Session::Showing("Wasted") != nullptr; }, 60 * 30));
    // Counts the frames from the fail text to the fade, so the 1.5 s is game time and does not
    // depend on the speed of the machine.
    const std::int64_t shown = Time::Frame();
    ASSERT_TRUE(session->StepUntil([] { return Session::Showing("PopUpFadeTransition") != nullptr; }));
    EXPECT_NEAR(static_cast<double>(Time::Frame() - shown) / Time::TICKS_PER_SECOND, 1.5, 0.1)
        << "the fail text stands before the fade";
    ASSERT_TRUE(session->StepUntil([] { return Session::Showing("Stage-2-Buttons") != nullptr; }, 60 * 30));
    EXPECT_FALSE(Session::Showing("Wasted"));
    // The failed stage, index 1, comes back with its own buttons. Only the first pip is lit, since
    // failing completes nothing.
    EXPECT_EQ(Stage(), 1);
    EXPECT_TRUE(Lit(0));
    EXPECT_FALSE(Lit(1));

    // Stage 0 is already passed, so indexes 1 to 4 take four more choices to finish the five
    // stages.
    for (int stage = 1; stage < 5; ++stage) {
        Choose(NEXT_STAGE);
    }
    ASSERT_TRUE(session->StepUntil([] { return Session::Showing("LevelCompleteScreen") != nullptr; }, 60 * 60));
    EXPECT_EQ(Brelvo::GetInt(BucketGameplay::POLICE_STORY_LEVELS_COMPLETE, 0), 1);
    EXPECT_EQ(Ruzevore::GameCore()->ProgressManager()->GetCurrentLevel(), 1);
    EXPECT_EQ(Ruzevore::GameCore()->ProgressManager()->GetCurrentStage(), 0);
    // Five passed stages and one failed attempt make six endings, of which exactly one is a
    // failure.
    EXPECT_EQ(recorder->Named("choice_game_end").size(), 6);
    EXPECT_EQ(Count("choice_game_end", "fail"), 1);
    EXPECT_EQ(recorder->Named("stage_end").size(), 6);
    EXPECT_EQ(Count("stage_end", "failed"), 1);
}

TEST_F(HeistGame, TheTaserNeedsAWatchedVideoAndItsFirstHitEndsTheStoryOnce) {
    Launch(true);
    // Passes the first four stages, as the taser is offered on the fifth.
    for (int stage = 0; stage < 4; ++stage) {
        Choose(NEXT_STAGE);
    }
    ASSERT_TRUE(session->StepUntil([] { return Session::ButtonFor("Button_TaserActivated") != nullptr; }, 60 * 60));
    session->App().Desktop().Adverts().SetBehaviour({.isSkipped = true});
    session->Tap(*Session::ButtonFor("Button_TaserActivated"));
    session->Step(300);
    // After a skipped advert the player keeps all three ways on: both story choices and another
    // try at the taser.
    EXPECT_TRUE(Choice(NEXT_STAGE) && Choice(FAIL) && Session::ButtonFor("Button_TaserActivated"));

    session->App().Desktop().Adverts().SetBehaviour({});
    session->Tap(*Session::ButtonFor("Button_TaserActivated"));
    ASSERT_TRUE(session->StepUntil([] { return Session::ButtonFor("Button_Shoot") != nullptr; }, 60 * 30));
    EXPECT_TRUE(Session::Showing("Hint")) << "the first taser shows how to aim";
    // Taken before the first shot, as the direction to compare with after firing.
    const Quat aim = Camera::Main()->Object().Rotation();
    for (int shot = 0; shot < 3; ++shot) {
        // The button may go away after a hit, so later shots are fired only while it is there.
        // Further taps must not end the story a second time.
        if (const Ref<SceneObject> fire = Session::ButtonFor("Button_Shoot")) {
            session->Tap(*fire);
        }
        session->Step(20);
    }
    session->Step(60);
    // Multiplying by the inverse of the old rotation leaves just the turn made since, whose angle
    // must be under one degree.
    EXPECT_LT(glm::degrees(glm::angle(Camera::Main()->Object().Rotation() * glm::inverse(aim))), 1)
        << "firing leaves the aim alone";
    ASSERT_TRUE(session->StepUntil([] { return Session::Showing("LevelCompleteScreen") != nullptr; }, 60 * 60));
    // Gives a repeated ending time to show up before the totals are read, which must still stand
    // at one level.
    session->Step(60);
    EXPECT_EQ(Brelvo::GetInt(BucketGameplay::POLICE_STORY_LEVELS_COMPLETE, 0), 1);
    EXPECT_EQ(Ruzevore::GameCore()->ProgressManager()->GetCurrentLevel(), 1);
    EXPECT_TRUE(Brelvo::GetBool(BucketGameplay::TASER_FTUE_SHOWN));
    EXPECT_EQ(Count("choice_game_end", "taser_used"), 1);
}

} // namespace
} // namespace pw
