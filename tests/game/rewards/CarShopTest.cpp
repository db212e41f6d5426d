/*
 * Drives the patrol game's car shop mostly through its own screens and checks what it sells, fits,
 * shows and reports. Most tests give the bank a balance, show the start screen of a level and tap
 * Upgrade, then read the results from the shop manager, the live camera, the parts of the car and
 * the recorded events. Others skip the screen and write settings or saved lists, then send the
 * update event or relaunch so that these are read. Prices are built into the expectations, so a
 * change to the shop's data moves the expected balances.
 */
#include "RewardsFixture.h"
#include "core/loading/ProgressManager.h"
#include "core/ui/Screen.h"
#include "engine/camera/CameraBrain.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Time.h"
#include "engine/ui/graphics/Image.h"
#include "game/common/Tuning.h"
#include "game/common/screens/GameScreenManager.h"
#include "game/flow/screens/CityMapButton.h"
#include "game/patrol/cameras/CameraManager.h"
#include "game/patrol/player/PlayerCar.h"
#include "game/patrol/traffic/CarManager.h"
#include "game/rewards/shop/ObjectCustomisationManager.h"
#include "settings/GameSettingsEvents.h"
#include "settings/flow/CityMapSettings.h"

namespace pw {
namespace {

struct CarShopTest : RewardsFixture {
    using enum CarPartCategory;

    static ObjectCustomisationManager& Shop() { return *ObjectCustomisationManager::Instance(); }
    static std::string LiveCamera() { return World::FindComponent<CameraBrain>()->LiveCamera()->Name(); }
    // The part must exist under the car, worn or not, because the result of the lookup is used
    // unchecked. The car is fetched anew at each call, so this still answers after a relaunch.
    static bool IsFitted(std::string_view part) {
        return CarManager::GetCurrentPlayerCar()->Object().Find(part)->IsActive();
    }

    void ShowStartScreenOf(int level) {
        Ruzevore::GameCore()->ProgressManager()->OverrideLevel(level);
        GameScreenManager::ReplaceScreen(GameScreenManager::ScreenID::START_SCREEN);
        game->Step(5);
    }

    // The coins are set before the shop opens, since its first tab depends on what they can buy:
    // 260 leads to the paints, 0 to the bodies.
    void OpenShopWith(int coins) {
        Bank().OverrideMoney(coins);
        ShowStartScreenOf(1);
        Tap("Upgrade");
        game->Step(70);
    }
};

TEST_F(CarShopTest, OpensOnTheDearestAffordableItemAndSellsOnlyWhatIsPaidFor) {
    OpenShopWith(260);
    EXPECT_EQ(LiveCamera(), "ShopPaint");
    Tap("PaintForest");
    EXPECT_FALSE(Shop().HasUnlocked(PAINT, "PaintForest"));
    // Cherry costs 250 and leaves 10. Cobalt, at 200, is then out of reach, so the tap on it must
    // leave Cherry on the car.
    Tap("PaintCherry");
    Tap("PaintCobalt");
    EXPECT_EQ(Shop().GetEquippedItemsAsSingleString(PAINT), "PaintCherry");
    // Midnight is the paint the car starts with, so it goes on unpaid. Going back to Cherry, by
    // then owned, must not charge another 250.
    Tap("PaintMidnight");
    EXPECT_EQ(Shop().GetEquippedItemsAsSingleString(PAINT), "PaintMidnight");
    Tap("PaintCherry");
    EXPECT_EQ(Bank().Money(), 10);
    Tap("Done");

    using testing::ElementsAre;
    // One visit gives two records, each with the level, the balance and where the shop was entered
    // from: 260 before the purchase, 10 after it.
    EXPECT_THAT(events.Named("shop_opened"), ElementsAre("1 260 start", "1 10 start"));
    EXPECT_THAT(events.Named("tab_opened"), ElementsAre("260 Paint"));
    EXPECT_THAT(events.Named("upgrade_purchased"), ElementsAre("250 10 Paint PaintCherry false"));
    EXPECT_THAT(events.Named("game_item"), ElementsAre("shop_cosmetic PaintCherry 0"));
}

TEST_F(CarShopTest, TheSlowMotionEndsHoweverTheScreenGoes) {
    const std::string cameraBefore = LiveCamera();
    // Done closes the shop from within, while the other exit replaces the screen under it. Both
    // have to restore the speed and the camera that was live before the first visit.
    const std::function<void()> exits[] = {[&] { Tap("Done"); }, [&] { ShowStartScreenOf(1); }};
    for (const auto& leave : exits) {
        OpenShopWith(0);
        EXPECT_FLOAT_EQ(Time::Scale(), 0.2f);
        EXPECT_EQ(LiveCamera(), "ShopBodies");
        leave();
        game->Step(35);
        EXPECT_FLOAT_EQ(Time::Scale(), 1);
        EXPECT_EQ(LiveCamera(), cameraBefore);
    }
}

TEST_F(CarShopTest, AVideoGivesItsItemEvenWhenTheCardHasGone) {
    OpenShopWith(0);
    Tap("BodyWagon");
    videos.End(VideoResult::Skipped);
    EXPECT_FALSE(IsFitted("Wagon"));

    Tap("BodyWagon");
    EXPECT_EQ(videos.location, "reward_cosmetic");
    Tap("Wheels");
    videos.End(VideoResult::Finished);
    game->Step(2);
    EXPECT_TRUE(IsFitted("Wagon"));
    EXPECT_FALSE(IsFitted("Cruiser"));
    // The chase camera has to move to the new body as well, or it would go on following a part
    // that is switched off.
    const auto cab = CameraManager::Instance()->GetCamera(CameraManager::CameraLocation::CHASE);
    EXPECT_EQ(cab->follow->Parent()->Name(), "Wagon");
}

TEST_F(CarShopTest, ThePatrolGoesOnAfterAVisitInMidLevel) {
    game.Player().Play(1);
    game->Tap({0.5f, 0.42f});
    game->Step(60);
    Tap("Upgrade");
    game->Step(70);
    Tap("PaintCobalt");
    Tap("Done");
    EXPECT_THAT(events.Named("shop_opened"), testing::ElementsAre("1 240 in_game", "1 40 in_game"));
    game.Player().Play(1);
}

TEST_F(CarShopTest, TheBadgeAndTheNudgeWaitForCoinsAndForTheirTurn) {
    // The badge depends on coins alone: 200 buys Cobalt, 199 does not. The nudge also counts
    // levels since the last visit, which is set to 4 below: at level 7, three on, it stays hidden
    // even without the map tutorial, and at level 8, four on, it shows.
    const struct {
        int coins, level;
        bool mapTutorial, badge, nudge;
    } visits[] = {{199, 7, false, false, false},
                  {200, 6, false, true, false},
                  {200, 7, true, true, false},
                  {200, 7, false, true, false},
                  {200, 8, false, true, true}};
    Brelvo::SetInt(BucketGameplay::LAST_LEVEL_UPGRADES_WAS_OPEN, 4);
    for (const auto& visit : visits) {
        Bank().OverrideMoney(visit.coins);
        // The map button teaches again two levels after it last did.
        RemoteTuning().cityMapSettings->cityMetagameTutorial = true;
        Brelvo::SetInt(BucketGameplay::MAP_FTUE_LAST_SHOWN, visit.mapTutorial ? visit.level - 2 : visit.level);
        ShowStartScreenOf(visit.level);
        ASSERT_EQ(*CityMapButton::FtueActive, visit.mapTutorial) << visit.level;
        EXPECT_EQ(Session::Showing("Upgrade")->Find("Badge")->IsActive(), visit.badge) << visit.level;
        EXPECT_EQ(Shows("Nudge"), visit.nudge) << visit.level;
    }
    // This goes on from the last row, where the nudge was showing. A visit alone, with nothing
    // bought, must put it away.
    Tap("Upgrade");
    game->Step(30);
    Tap("Done");
    EXPECT_TRUE(Bot::IsAtStartScreen());
    EXPECT_FALSE(Shows("Nudge"));
}

TEST_F(CarShopTest, SettingsOverrideOnlyItemsOfKnownCategories) {
    auto& categories = RemoteTuning().objectCustomisationSettings->categoryData;
    // Each call adds a category entry of its own with one item at 7, so Paint is listed twice.
    // Returning a reference lets the caller change the stored record, where plain auto would hand
    // back a copy.
    const auto reprice = [&](const char* category, const char* item) -> auto& {
        categories.emplace_back().clientID = category;
        auto& record = categories.back().itemData.emplace_back();
        record.clientID = item;
        record.price = 7;
        return record;
    };
    reprice("Paint", "PaintGold");
    reprice("Paint", "NoSuchPaint");
    reprice("Spoilers", "PaintGrape");
    reprice("Wheels", "WheelsNeon").isDefault = true;
    GameSettingsEvents::SendGameSettingsUpdatedEvent();
    EXPECT_EQ(Shop().GetPrice("PaintGold"), 7);
    // Grape keeps its 600 because its record came under a category the shop does not have. The
    // made-up paint below answers 500, not the 7 that was sent for it.
    EXPECT_EQ(Shop().GetPrice("PaintGrape"), 600);
    EXPECT_EQ(Shop().GetPrice("NoSuchPaint"), 500);
    EXPECT_THAT(Shop().GetDataForCategory(WHEELS), testing::Not(testing::Contains(Shop().FindItem("WheelsNeon"))));
}

TEST_F(CarShopTest, ASaveThatNamesOnlyUnknownPartsStillHasAWholeCar) {
    const std::vector<std::string> unknown{"Hovercraft"};
    Brelvo::SetList(CarShop::EQUIPPED_KEY, unknown, "BODIES");
    Brelvo::SetList(CarShop::EQUIPPED_KEY, unknown, "WHEELS");
    Brelvo::SetList(CarShop::UNLOCKED_KEY, unknown, "WHEELS");
    game.Relaunch();
    EXPECT_TRUE(IsFitted("Cruiser"));
    EXPECT_TRUE(IsFitted("Steel"));
}

TEST_F(CarShopTest, TheCarGleamsOnlyInChrome) {
    // The rounds build on one another: Gold is still on when the Bubble body is fitted, so the
    // gleam must carry over to a new body. ItemPurchased is called directly, so no coins are
    // needed.
    for (const auto& [id, gleams] : {std::pair("PaintGold", true), {"BodyBubble", true}, {"PaintGrape", false}}) {
        Shop().ItemPurchased(*Shop().FindItem(id));
        EXPECT_EQ(IsFitted("Gleam"), gleams) << id;
    }
}

TEST_F(CarShopTest, ShowsEachBodyInThePaintOnTheCar) {
    // Climbs from each image through its parents and keeps the sprite path if one of them has the
    // given name. Inactive images count too, and an image without a sprite is passed over.
    const auto pictured = [](std::string_view body) {
        std::set<std::string> sprites;
        for (const Ref<Image>& image : World::FindComponents<Image>(Inactive::INCLUDE)) {
            for (const SceneObject* above = image->Object().Parent(); above && image->GetSprite();
                 above = above->Parent()) {
                if (above->Name() == body) {
                    sprites.insert(image->GetSprite()->ResourcePath());
                }
            }
        }
        return sprites;
    };
    OpenShopWith(260);
    Tap("Bodies");
    game->Step(30);
    EXPECT_THAT(pictured("BodyHauler"), testing::Contains("Sprites/Shop/BodyHaulerInMidnight"));
    Tap("Paint");
    game->Step(30);
    Tap("PaintCherry");
    EXPECT_EQ(Shop().GetEquippedItemsAsSingleString(PAINT), "PaintCherry");
    EXPECT_THAT(pictured("PaintForest"), testing::Contains("Sprites/Shop/PaintForest")) << "paints keep their own";
    Tap("Bodies");
    game->Step(30);
    for (const char* body : {"BodyHauler", "BodyBubble", "BodyCruiser"}) {
        EXPECT_THAT(pictured(body), testing::Contains(fmt::format("Sprites/Shop/{}InCherry", body)));
    }
}

} // namespace
} // namespace pw
