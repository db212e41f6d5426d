/*
 * Checks which cosmetic the manager offers next, as the served order, skips, progress and
 * ownership change, and how the button steps through the owned ones. An order reaches the manager
 * through the game settings and the update event that ServeOrder sends.
 */
#include "RewardsFixture.h"
#include "core/save/BucketGameplaySubmodule.h"
#include "engine/resources/Template.h"
#include "game/rewards/cosmetics/CosmeticManager.h"
#include "settings/GameSettingsEvents.h"
#include "settings/rewards/GameplaySettingsGroup.h"

namespace pw {
namespace {

struct Cosmetics : RewardsFixture {
    static CosmeticManager& Manager() { return *CosmeticManager::Instance(); }

    // No value stands for a setting that was not sent, which is different from an order that was
    // sent with nothing in it.
    static void ServeOrder(std::optional<std::vector<std::string>> order) {
        Brelvo::GetGameSettings()->gameplaySettings->cosmeticSettings->cosmeticUnlockOrder = std::move(order);
        GameSettingsEvents::SendGameSettingsUpdatedEvent();
    }

    static std::string NextUnlock(bool ignoreProgress = false) {
        const auto next = Manager().GetNextUnlock(ignoreProgress);
        return next ? next->clientID : "none";
    }
};

TEST_F(Cosmetics, AMissingOrderKeepsTheListAndAnEmptyOneEmptiesIt) {
    EXPECT_TRUE(Manager().HasUnlockedAllItemsInCosmeticOrder());
    EXPECT_EQ(NextUnlock(), "Bubble");

    ServeOrder({{"Wagon", "Hovercraft", "Cruiser"}});
    EXPECT_FALSE(Manager().HasUnlockedAllItemsInCosmeticOrder());
    ServeOrder(std::nullopt);
    // Of the three names served, the unknown Hovercraft is dropped, which leaves two.
    EXPECT_THAT(Manager().GetAllCosmetics(), testing::SizeIs(2));
    EXPECT_EQ(NextUnlock(), "Wagon");
    Manager().UnlockItemWithClientID("Bubble", true);
    EXPECT_THAT(game.TakeErrors(), testing::ElementsAre("Bubble  is not a valid unlock id"));

    // The vector is spelled out because empty braces would make an empty optional, the case tested
    // above.
    ServeOrder(std::vector<std::string>());
    EXPECT_EQ(NextUnlock(), "none");
    EXPECT_EQ(Manager().GetEquippedCosmetic()->clientID, "Cruiser");
}

TEST_F(Cosmetics, SkippedOnesComeRoundAgainOnceAllHaveBeenSeen) {
    ServeOrder({{"Cruiser", "Bubble", "Ranger", "Wagon"}});
    Manager().SkipItemWithClientID("Bubble");
    Manager().SkipItemWithClientID("Bubble");
    EXPECT_EQ(NextUnlock(), "Ranger");
    // With progress begun on Ranger, a call that ignores progress passes over it and goes on to
    // Wagon.
    Brelvo::SetFloat(BucketGameplaySubmodule::PROGRESS_REWARD_CURRENT_PROGRESS, 40, "Ranger");
    EXPECT_EQ(NextUnlock(true), "Wagon");

    Manager().SkipItemWithClientID("Wagon");
    EXPECT_EQ(NextUnlock(true), "Wagon") << "the last of the list is offered although it was skipped";
    Manager().UnlockItemWithClientID("Ranger", false);
    EXPECT_EQ(NextUnlock(), "Bubble");
}

TEST_F(Cosmetics, TheButtonStepsThroughWhatIsOwned) {
    const auto showButton = [&] {
        Instantiate("Prefabs/Rewards/CosmeticButton", Session::Showing("StartScreen"));
        game->Step(2);
    };
    showButton();
    EXPECT_FALSE(Shows("CosmeticButton"));

    Manager().UnlockItemWithClientID("Hauler", true);
    // The relaunch discards the first button, so another is made. With Hauler and Cruiser owned,
    // the third name in the loop proves that the steps wrap round.
    game.Relaunch();
    showButton();
    EXPECT_EQ(TextOf("Count"), "2/6");
    for (const char* expected : {"Hauler", "Cruiser", "Hauler"}) {
        EXPECT_EQ(TextOf("CosmeticButton"), expected);
        EXPECT_EQ(Manager().GetClientIDOfCurrentCosmetic(), expected);
        Tap("CosmeticButton");
    }
}

} // namespace
} // namespace pw
