/*
 * Loads the game's drivers, levels, figures and cars from their data files and holds them to rules
 * that span several fields or files. Each test sets up a TestWorld before it loads anything. Where
 * a test loops over a folder, it mostly makes sure first that something was found, since a loop
 * over nothing would pass, and it names the file at hand in its failures. Two helpers carry the
 * rules on crimes and excuses: one judges whether a driver may be an offender, the other derives
 * the excuse that a charge calls for.
 */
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
#include <optional>

namespace pw {
namespace {

using Special = DriverData::SpecialDrivers;

// A driver to be drawn from the medium or bad pool counts whatever crimes its own record lists;
// any other counts only if its worst crime is not a good one.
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
        // These have to load, but the rules on ids and crimes below are not asked of them.
        if (path.starts_with("Drivers/Any/")) {
            continue;
        }
        // The id is the path that the file is listed under, so moving or renaming a file means
        // changing its id too.
        EXPECT_EQ(driver->clientID, path);
        ASSERT_FALSE(driver->crimes.empty());
        const CrimeType first = driver->crimes.front().crimeType;
        // The worst crime heads the record: a good one followed by a bad one fails here.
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
        // at() throws on an empty list, so the search below never starts beyond the end.
        EXPECT_EQ(level->drivers.at(0)->specialDriver, Special::ROBBER);
        // Skips the robber in first place, who would otherwise satisfy this alone.
        EXPECT_TRUE(std::any_of(level->drivers.begin() + 1, level->drivers.end(), MayOffend));
        // Lanes count from 0: with three lanes, the start lane is at most 2.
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
            // Each animation that the helper lists must be a state of the animator's layer 0.
            EXPECT_TRUE(helper->GetAnimator()->HasState(state.animationName, 0)) << state.animationName;
        }
        bool hasEnded = false;
        // The flag is set by the callback alone, so a reaction that never reports its end fails
        // the wait below.
        figure->PlayBribeRejected([&] { hasEnded = true; });
        EXPECT_TRUE(world.StepUntil([&] { return hasEnded; }));
        // All figures share one world, so each is removed before the next is made.
        figure->Object().Destroy();
    }
}

TEST(RandomPaint, ColoursThePaintSlotAndNoOther) {
    const TestWorld world;
    // The list holds a single paint, so the random pick can only be red.
    const Ref<SceneObject> car =
        world.Build(R"({"from": "Models/Vehicles/SedanCloseUp", "RandomPaint": {"paints": ["Materials/Paints/Red"]}})");
    const auto red = Resources::Load<Material>("Materials/Paints/Red");
    const Ref<MeshRenderer> shell = car->GetComponentsInChildren<MeshRenderer>().at(0);
    // Ties the name to the index: slot 0 below is the paint, and slot 1 stands for the rest.
    ASSERT_EQ(shell->FindSlot("Paint"), 0);
    EXPECT_EQ(shell->SharedMaterial(0), red);
    EXPECT_NE(shell->SharedMaterial(1), red);
}

TEST(TrafficContent, EveryCarAndTheDriversManagersLoad) {
    const TestWorld world;
    for (const std::string& path : Resources::List("Prefabs/Cars", ".json")) {
        // Loading is the whole check; no car is placed in the world.
        EXPECT_TRUE(Resources::Load<Template>(path)) << path;
    }
    EXPECT_TRUE(Resources::Load<Template>("Prefabs/Managers/Drivers"));
}

/// An excuse answers the line that heads the record: it is that line's key, in the group of excuses that matches the
/// line's group. The robbers' own lines are the one group that has no such twin.
std::optional<std::string> ExcuseFor(const std::string& chargeKey) {
    static const std::map<std::string, std::string> EXCUSES_FOR = {
        {"DriverInfoGood", "DriverReactionGood"},     {"RandomGoodInfo", "RandomGoodReaction"},
        {"DriverInfoMedium", "DriverReactionMedium"}, {"DriverInfoBad", "DriverReactionBad"},
        {"SpecialCarInfo", "SpecialCarReaction"},
    };
    // The part before the dot is the group and the rest is kept, dot included: "DriverInfoBad.X"
    // becomes "DriverReactionBad.X".
    const std::size_t dot = chargeKey.find('.');
    const auto group = EXCUSES_FOR.find(chargeKey.substr(0, dot));
    if (group == EXCUSES_FOR.end()) {
        // No twin group; the caller accepts this from a robber only.
        return std::nullopt;
    }
    return group->second + chargeKey.substr(dot);
}

TEST(TrafficContent, EveryDriverMakesAnExcuseOfItsOwnThatAnswersTheHeadOfItsRecord) {
    const TestWorld world;
    // Maps each excuse to the first file that uses it. It outlives the loop over folders, so a
    // good and a bad driver may not share one either.
    std::map<std::string, std::string> excuses;
    for (const char* folder : {"Drivers/Good", "Drivers/Medium", "Drivers/Bad", "Drivers/Special"}) {
        for (const std::string& path : Resources::List(folder, ".json")) {
            SCOPED_TRACE(path);
            const auto driver = Resources::Load<DriverData>(path);
            ASSERT_TRUE(driver);
            ASSERT_FALSE(driver->crimes.empty());
            const std::string& excuse = driver->driverReaction.crimeDescriptionKey;
            if (const auto answer = ExcuseFor(driver->crimes.front().crimeDescriptionKey)) {
                EXPECT_EQ(excuse, *answer) << "the excuse should answer " << driver->crimes.front().crimeDescriptionKey;
            } else {
                EXPECT_EQ(driver->specialDriver, Special::ROBBER) << "only a robber's record has lines of its own";
            }
            // emplace leaves an existing entry alone and returns it, which lets the message name
            // the earlier file.
            const auto [first, isNew] = excuses.emplace(excuse, path);
            EXPECT_TRUE(isNew) << "says what " << first->second << " says";
        }
    }
    // Also catches folders that come up empty, for which the loops would check nothing.
    EXPECT_GT(excuses.size(), 150);
}

} // namespace
} // namespace pw
