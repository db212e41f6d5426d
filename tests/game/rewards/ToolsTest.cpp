/*
 * Plays the announcement of new tools at the end of a level through the running game. FinishLevel
 * hands ToolManager a callback that raises completions, so that count tells whether the flow has
 * ended or still waits for an answer. Taps, the back key and held videos answer the pop-ups, and a
 * relaunch shows which unlocks were saved.
 */
#include "RewardsFixture.h"
#include "game/common/Tuning.h"
#include "game/rewards/tools/NewToolUnlockedPopUp.h"
#include "game/rewards/tools/ToolManager.h"

namespace pw {
namespace {

struct Tools : RewardsFixture {
    void FinishLevel(int nextLevel) {
        ToolManager::Instance()->TryUnlockTool(nextLevel, [this] { ++completions; });
        game->Step(30);
    }

    int completions = 0;
};

TEST_F(Tools, TheFlowWaitsForOneAnswerToEachNewTool) {
    FinishLevel(1);
    EXPECT_EQ(completions, 1);

    FinishLevel(3);
    EXPECT_EQ(PopUpBase::NumPopupsActive(), 2);
    EXPECT_EQ(TextOf("Name"), "Handcuffs");
    EXPECT_FALSE(Shows("NoThanks"));
    Tap("Claim");
    videos.End(VideoResult::Skipped);
    game->Step(150);
    // Held from before the tap, so that the two direct calls reach a pop-up that has already been
    // declined. If such late answers counted for the loudspeaker too, completions would reach 2
    // too early.
    const auto front = Session::Showing("PopUpNewUnlock")->GetComponent<NewToolUnlockedPopUp>();
    Tap("NoThanks");
    front->NoThanksPressed();
    front->OnRewardSuccess();
    game->Step(30);
    EXPECT_EQ(completions, 1) << "the loudspeaker is still to be answered";

    Tap("Claim");
    EXPECT_EQ(videos.location, "reward_tool_unlock");
    videos.End(VideoResult::Finished);
    game->Step(30);
    EXPECT_EQ(completions, 2);
    EXPECT_FALSE(PopUpBase::IsTherePopupActive());

    game.Relaunch();
    EXPECT_TRUE(ToolManager::Instance()->HasToolUnlocked(ToolManager::ARREST));
    EXPECT_FALSE(ToolManager::Instance()->HasToolUnlocked(ToolManager::RAM));
}

TEST_F(Tools, TheBackKeySaysNoThanksOnceThatIsOffered) {
    FinishLevel(2);
    ASSERT_EQ(PopUpBase::NumPopupsActive(), 1);
    PressBack();
    EXPECT_TRUE(Shows("PopUpNewUnlock")) << "before no thanks is offered the key does nothing";
    game->Step(150);
    PressBack();
    game->Step(30);
    EXPECT_FALSE(PopUpBase::IsTherePopupActive());
    EXPECT_EQ(completions, 1);
}

TEST_F(Tools, SettingsThatNameNoKnownToolStillComplete) {
    auto& records = RemoteTuning().toolSettings->toolData;
    records.clear();
    FinishLevel(99);
    records.emplace_back().clientID = "Jetpack";
    FinishLevel(99);
    EXPECT_EQ(completions, 2);
    // Jetpack is the sole record, so RAM has no unlock level and reads as the largest int.
    EXPECT_EQ(ToolManager::Instance()->LevelUnlocked(ToolManager::RAM), std::numeric_limits<int>::max());
}

} // namespace
} // namespace pw
