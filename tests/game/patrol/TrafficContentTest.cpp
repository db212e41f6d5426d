#include "engine/animation/Animator.h"
#include "engine/render/Material.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "game/common/levels/LevelData.h"
#include "game/patrol/drivers/CharacterController.h"
#include "kit/AnimatorHelper.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <map>

namespace pw {
namespace {

using Special = DriverData::SpecialDrivers;

bool MayOffend(const std::shared_ptr<DriverData>& driver) {
    return driver->randomDriver == RandomDriverEnum::MEDIUM || driver->randomDriver == RandomDriverEnum::BAD ||
           WorstCrime(driver->crimes) != CrimeType::GOOD;
}

TEST(TrafficContent, EveryDriverIsWhatTheRulesTakeForGranted) {
    const TestWorld world;
    const std::vector<std::string> paths = Resources::List("Drivers", ".json");
    ASSERT_FALSE(paths.empty());
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        const auto driver = Resources::Load<DriverData>(path);
        ASSERT_TRUE(driver);
        if (path.starts_with("Drivers/Any/")) {
            continue;
        }
        EXPECT_EQ(driver->clientID, path);
        ASSERT_FALSE(driver->crimes.empty());
        const CrimeType first = driver->crimes.front().crimeType;
        EXPECT_EQ(first, WorstCrime(driver->crimes));
        if (driver->specialDriver == Special::RUNNER || driver->specialDriver == Special::ROBBER) {
            EXPECT_EQ(first, CrimeType::BAD);
        }
    }
}

TEST(TrafficContent, EveryLevelLeadsWithARobberAndHasOffenders) {
    const TestWorld world;
    const auto levels = Resources::LoadAll<PathwardenLevelData>("Levels");
    ASSERT_FALSE(levels.empty());
    for (const auto& level : levels) {
        SCOPED_TRACE(level->clientID);
        EXPECT_EQ(level->drivers.at(0)->specialDriver, Special::ROBBER);
        EXPECT_TRUE(std::any_of(level->drivers.begin() + 1, level->drivers.end(), MayOffend));
        EXPECT_LT(level->playerStartLane, static_cast<int>(level->amountOfLanes));
    }
}

TEST(TrafficContent, EveryFigureActsAReactionToItsEnd) {
    TestWorld world;
    const std::vector<std::string> paths = Resources::List("Characters", ".json");
    ASSERT_FALSE(paths.empty());
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        const Ref<CharacterController> figure = Instantiate<CharacterController>(path);
        ASSERT_TRUE(figure && figure->MugShot());
        const Ref<AnimatorHelper> helper = figure->GetComponent<AnimatorHelper>();
        for (const auto& state : helper->GetAnimationList()) {
            EXPECT_TRUE(helper->GetAnimator()->HasState(state.animationName, 0)) << state.animationName;
        }
        bool hasEnded = false;
        figure->PlayBribeRejected([&] { hasEnded = true; });
        EXPECT_TRUE(world.StepUntil([&] { return hasEnded; }));
        figure->Object().Destroy();
    }
}

TEST(RandomPaint, ColoursThePaintSlotAndNoOther) {
    const TestWorld world;
    const Ref<SceneObject> car =
        world.Build(R"({"from": "Models/Vehicles/SedanCloseUp", "RandomPaint": {"paints": ["Materials/Paints/Red"]}})");
    const auto red = Resources::Load<Material>("Materials/Paints/Red");
    const Ref<MeshRenderer> shell = car->GetComponentsInChildren<MeshRenderer>().at(0);
    ASSERT_EQ(shell->FindSlot("Paint"), 0);
    EXPECT_EQ(shell->SharedMaterial(0), red);
    EXPECT_NE(shell->SharedMaterial(1), red);
}

TEST(TrafficContent, EveryCarAndTheDriversManagersLoad) {
    const TestWorld world;
    for (const std::string& path : Resources::List("Prefabs/Cars", ".json")) {
        EXPECT_TRUE(Resources::Load<Template>(path)) << path;
    }
    EXPECT_TRUE(Resources::Load<Template>("Prefabs/Managers/Drivers"));
}

TEST(TrafficContent, NoTwoDriversOfTheMildOrTheWorstPoolMakeTheSameExcuse) {
    const TestWorld world;
    for (const char* pool : {"Drivers/Medium", "Drivers/Bad"}) {
        SCOPED_TRACE(pool);
        std::map<std::string, std::string> excuses;
        for (const std::string& path : Resources::List(pool, ".json")) {
            const auto driver = Resources::Load<DriverData>(path);
            ASSERT_TRUE(driver);
            const auto [first, isNew] = excuses.emplace(driver->driverReaction.crimeDescriptionKey, path);
            EXPECT_TRUE(isNew) << path << " says what " << first->second << " says";
        }
        EXPECT_GT(excuses.size(), 30);
    }
}

} // namespace
} // namespace pw
