/*
 * Builds a small shop out of JSON assets written to a temporary folder and checks the Kit shop
 * classes through its screen. Open must come first in each test, since it creates the manager that
 * Shop() returns, the dummy that wears the fez and the screen that is tapped. Purchases draw on
 * the same bank as the rest of the game, which starts empty here.
 */
#include "RewardsFixture.h"
#include "core/ui/ScreenManager.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "game/rewards/shop/kit/KitShopManager.h"
#include "game/rewards/shop/kit/KitShopViews.h"

namespace pw {
namespace {

/// A shop of hats, of which any number can be worn; of prizes, which are not for sale; and of boots, which it lacks.
struct KitShopTest : RewardsFixture {
    // The assets refer to each other by file name, so all are written before the folder is added
    // and the first of them is instantiated.
    void Open(bool showDefaultItems) {
        const auto write = [&](const std::string& name, std::string_view json) { assets.Write(name + ".json", json); };
        // The extra text follows directly after the clientID, so it has to bring its own leading
        // comma and may be empty. For an item the format supplies the comma, so there the extra
        // text must not be empty.
        const auto category = [&](const char* id, const char* more) {
            write(id,
                  fmt::format(R"({{"type": "Kit::ObjectCustomisationCategoryData", "clientID": "{}"{}}})", id, more));
        };
        const auto item = [&](const char* id, const char* in, const char* more) {
            write(id, fmt::format(
                          R"({{"type": "Kit::ObjectCustomisationItemData", "clientID": "{}", "category": "{}", {}}})",
                          id, in, more));
        };
        category("Hats", R"(, "multiEquip": true)");
        category("Prizes", R"(, "progressReward": true)");
        category("Boots", "");
        item("Cap", "Hats", R"("isDefault": true)");
        item("Fez", "Hats", R"("price": 30)");
        item("Crown", "Hats", R"("isRewardVideo": true)");
        item("Medal", "Prizes", R"("price": 0)");
        write("Tab", R"({"from": "Prefabs/Shop/Tab", "ObjectCustomisationCategoryUIItem": null, "UIAnimator": null,
            "AnimatorHelper": {"animStates": ["Normal", "Selected"]},
            "Kit::ObjectCustomisationCategoryUIItem": {"displayImage": "Icon", "animator": "."}})");
        // The card starts from the patrol shop's prefab, with that shop's component set to null
        // and the Kit one given in its place. Both the main button and the one for videos are
        // wired to OnButtonPressed.
        write("Card", R"({"from": "Prefabs/Shop/ItemCard", "ObjectCustomisationUIItem": null, "UIAnimator": null,
            "AnimatorHelper": {"animStates": ["Equipped", "Equip", "RVLocked", "CantAfford", "ProgressReward"]},
            "Kit::ObjectCustomisationUIItem": {"icon": "Picture", "lockedImage": "Locked", "price": "Price",
                "mainButton": ".", "videoRewardButton": "Video", "animator": ".", "vfx": "Prefabs/Shop/CardSparkle",
                "vfxParent": "Effects", "priceFormat": "Generic.CollectButton"},
            "Button": {"onClick": "OnButtonPressed"}, "overrides": {"Video": {"Button": {"onClick": "OnButtonPressed"}}}})");
        write("HatShop", R"({"from": "Prefabs/Screens/ObjectCustomisationScreen", "ObjectCustomisationScreen": null,
            "Kit::ObjectCustomisationScreen": {"upgradeTabsRoot": "Tabs", "upgradePanelsRoot": "Items",
                "tabPrefab": "Tab", "buttonPrefab": "Card"}})");
        // This text goes through fmt, so its literal braces are doubled, unlike those in the three
        // assets above. The flag is printed as true or false, which JSON accepts as it stands.
        write("Hatter", fmt::format(R"({{"Kit::ObjectCustomisationManager": {{"showDefaultItems": {}, "itemConfigs": [
            {{"category": "Hats", "items": ["Cap", "Fez", "Crown"]}}, {{"category": "Prizes", "items": ["Medal"]}},
            {{"category": "Boots"}}]}}}})",
                                    showDefaultItems));
        write("Dummy", R"({"Kit::ObjectCustomisationController": {}, "children": [
            {"name": "WornFez", "Kit::ObjectCustomisationItem": {"data": "Fez"}}]})");
        Resources::AddFolder(assets.Path());
        Instantiate("Hatter");
        fez = Instantiate("Dummy")->Find("WornFez");
        ScreenManager::Instance()->PushScreen("HatShop");
        game->Step(30);
    }

    static Kit::ObjectCustomisationManager& Shop() { return *Kit::ObjectCustomisationManager::Instance(); }
    static std::string Hats() { return Shop().GetEquippedItemsAsSingleString(Shop().GetCategoryData("Hats")); }

    TempFolder assets;
    Ref<SceneObject> fez;
};

TEST_F(KitShopTest, ItemsOfAMultiEquipCategoryAreBoughtAndThenToggled) {
    Open(true);
    EXPECT_EQ(TextOf("Fez"), "Collect 30");
    Tap("Fez");
    EXPECT_EQ(Hats(), "Cap");
    EXPECT_FALSE(fez->IsActive());

    Bank().AddMoney(30);
    // The first tap buys the fez and puts it on beside the cap. The two on the cap take it off and
    // put it back at the end of the list, hence Fez before Cap in the save.
    Tap("Fez");
    Tap("Cap");
    Tap("Cap");
    EXPECT_TRUE(fez->IsActive());
    EXPECT_THAT(Brelvo::GetList<std::string>("bvgameplay_object_customisation_equipped_items", "Hats"),
                testing::ElementsAre("Fez", "Cap"));
    Tap("Fez");
    Tap("Cap");
    // Even the default can be taken off in this category, and an empty selection reads as "none".
    EXPECT_EQ(Hats(), "none");
    EXPECT_FALSE(fez->IsActive());
}

TEST_F(KitShopTest, DefaultsAreUnlistedPrizesAreNotForSaleAndACategoryMayBeEmpty) {
    Open(false);
    EXPECT_FALSE(Shows("Cap"));
    // With no coins the fez at 30 is too dear, and the medal does not count although its price is
    // 0, because it is a prize.
    EXPECT_EQ(Shop().FindMostExpensiveAffordableItem(), nullptr);
    Tap("Prizes");
    Tap("Medal");
    EXPECT_FALSE(Shop().HasUnlocked(Shop().GetCategoryData("Prizes"), "Medal"));
    Tap("Boots");
    EXPECT_FALSE(Shows("Medal"));
    EXPECT_THAT(Shop().GetRandomItems(), testing::SizeIs(2));
}

} // namespace
} // namespace pw
