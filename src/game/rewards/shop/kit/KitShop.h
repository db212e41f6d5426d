#pragma once

#include "core/save/BucketGameplaySubmodule.h"
#include "game/rewards/shop/common/ShopData.h"

namespace pw {

class AnimatorHelper;

/// The kit's general cosmetic shop, for any object and any categories. Its types have the car shop's names, within this
/// namespace and in files: "Kit::ObjectCustomisationManager".
namespace Kit {

class ObjectCustomisationManager;

/// A category is known by its asset, and is saved under its id.
struct ObjectCustomisationCategoryData : ShopCategoryData {};

struct ObjectCustomisationItemData : ShopItemData {
    static void Describe(Fields<ObjectCustomisationItemData>& fields);

    std::shared_ptr<ObjectCustomisationCategoryData> category;
};

using ObjectCustomisationEvents = ShopEvents<ObjectCustomisationItemData, ObjectCustomisationCategoryData>;

} // namespace Kit

/// What sets the kit's shop apart from the car shop.
struct KitShop {
    using Manager = Kit::ObjectCustomisationManager;
    using Item = Kit::ObjectCustomisationItemData;
    using CategoryData = Kit::ObjectCustomisationCategoryData;
    using Category = std::shared_ptr<CategoryData>;
    using Events = Kit::ObjectCustomisationEvents;
    using StatePlayer = AnimatorHelper;

    static constexpr std::string_view UNLOCKED_KEY =
        BucketGameplaySubmodule::BVGAMEPLAY_OBJECT_CUSTOMISATION_UNLOCKED_ITEMS;
    static constexpr std::string_view EQUIPPED_KEY =
        BucketGameplaySubmodule::BVGAMEPLAY_OBJECT_CUSTOMISATION_EQUIPPED_ITEMS;
    static constexpr bool HAS_SOUNDS = false;

    static Category CategoryOf(const std::shared_ptr<CategoryData>& data) { return data; }
    static std::string_view SubKey(const Category& category) {
        return category ? std::string_view(category->clientID) : std::string_view();
    }
    static void Play(StatePlayer& animator, std::string_view state);
};

} // namespace pw
