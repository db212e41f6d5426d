#pragma once

#include "base/Event.h"
#include "engine/resources/Asset.h"

/// The game has two cosmetic shops of one design: the car shop, and the kit's shop for anything at all. What they share
/// is written once, in templates over a `Shop` (CarShop or KitShop), which names that shop's types and save keys.
namespace pw {

class Sprite;

/// What an item of either shop has.
struct ShopItemData : Asset {
    static void Describe(Fields<ShopItemData>& fields);

    std::string clientID;
    std::shared_ptr<Sprite> displayImage;
    int price = 0;
    bool isRewardVideo = false; // unlocked by watching, not by paying
    bool isDefault = false;     // given to a player who owns nothing in its category
};

/// What a category of either shop has.
struct ShopCategoryData : Asset {
    static void Describe(Fields<ShopCategoryData>& fields);

    std::string clientID;
    std::shared_ptr<Sprite> displayImage;
    bool multiEquip = false;     // its items are switched on and off one by one
    bool progressReward = false; // its items are earned elsewhere, and only worn here
};

/// One shop's hub. The first two are raised once the save holds the change.
template <class Item, class Category>
struct ShopEvents {
    PW_EVENT(ItemPurchased, SendItemPurchased, const Item&);
    /// Also when an item is taken off.
    PW_EVENT(ItemEquipped, SendItemEquipped, const Item&);
    PW_EVENT(CategorySelected, SendCategorySelected, const Category&);
    PW_EVENT(ObjectCustomisationScreenShown, SendObjectCustomisationScreenShown, bool);
};

struct ObjectCustomisationAdLocations {
    static constexpr std::string_view UNLOCK_ITEM = "reward_cosmetic";
};

struct ObjectCustomisationAnalyticsHandler {
    static void SendItemPurchased(std::string_view itemID, int itemValue);
};

} // namespace pw
