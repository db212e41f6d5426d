/*
 * Checks the experience, resource and score counters against both their managers and the widgets
 * that show them. Experience settings and widgets are placed as JSON templates, values are given
 * through the managers, and the shown text or bar is read back while frames are stepped.
 * Relaunches separate what is saved from what lasts for a single run.
 */
#include "engine/ui/graphics/Image.h"
#include "game/rewards/features/FeatureFixture.h"
#include "game/rewards/features/counters/ResourcesManager.h"
#include "game/rewards/features/counters/ScoreManager.h"
#include "game/rewards/features/experience/ExperienceManager.h"

namespace pw {
namespace {

struct Counters : FeatureFixture {
    static ExperienceManager& Xp() { return *ExperienceManager::Instance(); }

    void PlaceExperience(bool accumulative) {
        Place(fmt::format(R"({{"ExperienceManager": {{"saveBetweenBoots": true}}, "Experience": {{"accumulativeXP": {},
            "xpData": {{"levelData": [{{"nextLevelXP": 100, "reward": 5}}, {{"nextLevelXP": 250, "reward": 10}},
                                      {{"nextLevelXP": 500, "reward": 20}}]}}}}}})",
                          accumulative));
        // Subscribed anew after a relaunch by placing the settings again, while levelUps keeps
        // what earlier runs added.
        ExperienceManager::LevelUp.Add(this, [this](int level, int reward) { levelUps.emplace_back(level, reward); });
    }

    std::vector<std::pair<int, int>> levelUps;
};

TEST_F(Counters, ExperienceRisesOneLevelAtATimeAndEndsAtTheLastTarget) {
    using testing::Pair;
    PlaceExperience(true);
    // 400 is past both 100 and 250, yet one gift raises one level. The empty gift that follows
    // makes the second step, and the bar then stands at (400 - 250) / (500 - 250) = 0.6.
    Xp().GiveXP(400);
    EXPECT_EQ(Xp().Level(), 1);
    Xp().GiveXP(0);
    EXPECT_FLOAT_EQ(Xp().CurrentXPNormalized(), 0.6f);
    for (int gift = 0; gift < 3; ++gift) {
        Xp().GiveXP(100);
    }
    // An event carries the new level and the reward at that index of levelData. Reaching the last
    // target, 500, reports level 2 once more, and the gifts beyond it report nothing.
    EXPECT_THAT(levelUps, testing::ElementsAre(Pair(1, 10), Pair(2, 20), Pair(2, 20)));
    EXPECT_EQ(Xp().CurrentXPNormalized(), 1);

    Brelvo::SetInt("current_level", 40);
    game.Relaunch();
    PlaceExperience(true);
    Xp().GiveXP(100);
    // The total stays at 500 after another 100, and the game's own level of 40 has no bearing on
    // it.
    EXPECT_EQ(std::tuple(Xp().Level(), Xp().CurrentXP(), levelUps.size()), std::tuple(2, 500, 3));
}

TEST_F(Counters, TheExperienceBarEasesUpAndStartsAgainWithEachLevel) {
    PlaceExperience(false);
    const auto fill =
        Place(R"({"from": "Prefabs/Rewards/Features/ExperienceBar"})")->Find("Fill")->GetComponent<Image>();
    Xp().GiveXP(60);
    game->StepUntil([&] { return fill->GetFillAmount() > 0; });
    // The bar first moves a quarter of the way to its goal of 60 / 100, which is 0.15.
    EXPECT_FLOAT_EQ(fill->GetFillAmount(), 0.15f);
    game->Step(60);
    EXPECT_FLOAT_EQ(fill->GetFillAmount(), 0.6f);
    Xp().GiveXP(60);
    // Without accumulation a level keeps just the surplus: 120 - 100 = 20 of the next 250 is 0.08.
    // The bar takes that value at once, before a frame is stepped.
    EXPECT_FLOAT_EQ(fill->GetFillAmount(), 0.08f);
    EXPECT_EQ(TextOf("NextLevel"), " 3 ");
}

TEST_F(Counters, AResourceIsSpentCountedUpAndKept) {
    ResourcesManager& resources = *ResourcesManager::Instance();
    resources.RegisterResource("energy");
    resources.Add("energy", 1050);
    EXPECT_FALSE(resources.Purchase("energy", 1051));
    EXPECT_TRUE(resources.Purchase("energy", 50));

    Place(R"({"from": "Prefabs/Rewards/Features/ResourceCounter"})");
    resources.Add("energy", 100);
    std::vector<std::string> shown;
    for (int frame = 0; frame < 90; ++frame, game->Step()) {
        if (shown.empty() || shown.back() != TextOf("Placed")) {
            shown.push_back(TextOf("Placed"));
        }
    }
    EXPECT_EQ(shown.back(), "1,100");
    shown.resize(4);
    // An update covers a quarter of what is left and the text drops the fraction: 1000, 1025,
    // 1043.75, 1057.8. The list is cut to four after its last entry has been checked.
    EXPECT_THAT(shown, testing::ElementsAre("1,000", "1,025", "1,043", "1,057"));

    game.Relaunch();
    Place(R"({"from": "Prefabs/Rewards/Features/ResourceCounter"})");
    EXPECT_EQ(TextOf("Placed"), "1,100");
}

TEST_F(Counters, GameOverMarksTheBestEverOrTheBestOfTheRun) {
    const auto finishWith = [this](int score) {
        ScoreManager::Instance()->AddScore(score);
        const Ref<SceneObject> panel = Place(R"({"from": "Prefabs/Rewards/Features/ScorePanel"})");
        game->Step(20);
        const std::string seen = fmt::format("{} {} {}{}{}", TextOf("Score"), TextOf("Best"), TextOf("SessionBest"),
                                             Shows("NewBest") ? " best" : "", Shows("NewSessionBest") ? " today" : "");
        // Removed at once, so that the next lookups by name find the new panel.
        panel->DestroyImmediate();
        return seen;
    };
    // The panel shows the bests as they were before this score. The relaunch clears the best of
    // the run but not the best ever, a tie marks neither, and a best ever hides the mark for the
    // run.
    EXPECT_EQ(finishWith(100), "100 0 0 best");
    game.Relaunch();
    EXPECT_EQ(finishWith(90), "90 100 0 today");
    EXPECT_EQ(finishWith(90), "90 100 90");
    EXPECT_EQ(finishWith(120), "120 100 90 best");

    ScoreManager::Instance()->ChangePlacement("night");
    EXPECT_EQ(finishWith(5), "5 0 0 best");
    EXPECT_EQ(ScoreManager::Instance()->GetBestScore("Detaulf"), 120);
}

} // namespace

} // namespace pw
