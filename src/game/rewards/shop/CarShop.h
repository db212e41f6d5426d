#pragma once

#include "base/EnumNames.h"
#include "game/common/save/GameBuckets.h"
#include "game/rewards/shop/common/ShopData.h"

namespace pw {

class ObjectCustomisationManager;
class UIAnimator;
struct Material;

/// A member's name is its category's sub-key in the save, and its value is the index of its camera.
enum class CarPartCategory { BODIES, LIGHTS, PAINT, WHEELS };

/// A part for the patrol car.
struct ObjectCustomisationItemData : ShopItemData {
    static void Describe(Fields<ObjectCustomisationItemData>& fields);

    CarPartCategory category = CarPartCategory::BODIES;
    bool isChrome = false;
};

/// A paint.
struct ColourObjectCustomisationItemData : ObjectCustomisationItemData {
    static void Describe(Fields<ColourObjectCustomisationItemData>& fields);

    std::shared_ptr<Material> material;
};

/// One tab of the car shop.
struct ObjectCustomisationCategoryData : ShopCategoryData {
    static void Describe(Fields<ObjectCustomisationCategoryData>& fields);

    CarPartCategory category = CarPartCategory::BODIES;
};

using ObjectCustomisationEvents = ShopEvents<ObjectCustomisationItemData, ObjectCustomisationCategoryData>;

/// What sets the car shop apart from the kit's.
struct CarShop {
    using Manager = ObjectCustomisationManager;
    using Item = ObjectCustomisationItemData;
    using CategoryData = ObjectCustomisationCategoryData;
    using Category = CarPartCategory;
    using Events = ObjectCustomisationEvents;
    using StatePlayer = UIAnimator;

    static constexpr std::string_view UNLOCKED_KEY = BucketObjectCustomisation::OBJECT_CUSTOMISATION_UNLOCKED_ITEMS;
    static constexpr std::string_view EQUIPPED_KEY = BucketObjectCustomisation::OBJECT_CUSTOMISATION_EQUIPPED_ITEMS;
    static constexpr bool HAS_SOUNDS = true;

    static Category CategoryOf(const std::shared_ptr<CategoryData>& data) { return data->category; }
    static std::string_view SubKey(Category category) { return EnumName(category); }
    static void Play(StatePlayer& animator, std::string_view state);
};

} // namespace pw
