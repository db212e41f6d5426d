/*
 * Holds the items and tabs of a shop and decides what is owned, worn and affordable. Init files
 * the items by category; OnStart then applies the remote overrides and hands out defaults.
 * Ownership and equipment are not cached: they are lists of ids in the save, under one key each
 * with a sub-key per category, read again at each question. A purchase unlocks and then equips,
 * and each step saves before it sends its event. Taking payment is left to the caller.
 */
#include "game/rewards/shop/common/ShopCatalogue.h"

#include "base/Lists.h"
#include "base/Log.h"
#include "base/math/Random.h"
#include "core/Brelvo.h"
#include "game/rewards/coins/SimpleBank.h"
#include "game/rewards/shop/ObjectCustomisationManager.h"
#include "game/rewards/shop/kit/KitShopManager.h"
#include "settings/GameSettingsEvents.h"

#include <fmt/format.h>

namespace pw {

// m_items must be filled by now. Later settings updates run ApplyOverrides again on the same
// items.
template <class Shop>
void ShopCatalogue<Shop>::Init() {
    GameSettingsEvents::GameSettingsUpdated.Add(this, &ShopCatalogue::ApplyOverrides);
    for (const auto& item : m_items) {
        SortedItems(item->category).push_back(item);
    }
}

// Overrides come first because they can change which items are defaults.
template <class Shop>
void ShopCatalogue<Shop>::OnStart() {
    ApplyOverrides();
    for (const auto& data : m_categories) {
        GiveDefaults(Shop::CategoryOf(data));
    }
}

// Adds an empty list the first time a category is asked for, so even a lookup can grow
// m_sortedItems.
template <class Shop>
auto ShopCatalogue<Shop>::SortedItems(const Category& category) -> Items& {
    const auto found = std::ranges::find(m_sortedItems, category, &std::pair<Category, Items>::first);
    return found != m_sortedItems.end() ? found->second : m_sortedItems.emplace_back(category, Items()).second;
}

template <class Shop>
void ShopCatalogue<Shop>::ApplyOverrides() {
    const Overrides overrides = ReadOverrides();
    // Without settings, the items keep the prices and flags they already have.
    if (!overrides) {
        Log::Warning("Object customisation settings are null");
        return;
    }
    for (const auto& category : overrides->categoryData) {
        if (!GetCategoryData(category.clientID)) {
            continue;
        }
        for (const auto& record : category.itemData) {
            // The items are shared, so the new values also show in the sorted lists. Records for
            // unknown ids are skipped.
            if (const auto item = FindItem(record.clientID)) {
                item->price = record.price;
                item->isDefault = record.isDefault;
                item->isRewardVideo = record.isRewardVideo;
            }
        }
    }
}

// A player who owns nothing valid here gets every default, unlocked and equipped. One who owns
// something but wears nothing gets the default put back on, except in a multi-equip category,
// where wearing nothing is a fair choice.
template <class Shop>
void ShopCatalogue<Shop>::GiveDefaults(const Category& category) {
    // Ids that no item has count for nothing, or a save that holds only those would leave the car without a body.
    const auto knowsAny = [&](std::string_view key) {
        return std::ranges::any_of(Brelvo::GetList<std::string>(key, GetSubKey(category)),
                                   [this](const std::string& id) { return IsValid(id); });
    };
    // Both are read before the loop because ItemPurchased writes to the save: with two defaults,
    // the first would otherwise stop the second from being given.
    const bool ownsAny = knowsAny(Shop::UNLOCKED_KEY);
    const bool wearsAny = knowsAny(Shop::EQUIPPED_KEY);
    for (const auto& item : m_items) {
        if (item->category != category || !item->isDefault) {
            continue;
        }
        if (!ownsAny) {
            ItemPurchased(*item);
        } else if (!wearsAny && !IsItemMultiEquip(*item)) {
            TryEquip(*item);
        }
    }
}

template <class Shop>
auto ShopCatalogue<Shop>::GetCategoryData(const Category& category) const -> std::shared_ptr<CategoryData> {
    const int index = GetIndexOfCategory(category);
    return index < 0 ? nullptr : m_categories[index];
}

template <class Shop>
auto ShopCatalogue<Shop>::GetCategoryData(std::string_view clientID) const -> std::shared_ptr<CategoryData> {
    const auto found = std::ranges::find(m_categories, clientID, &CategoryData::clientID);
    return found == m_categories.end() ? nullptr : *found;
}

template <class Shop>
int ShopCatalogue<Shop>::GetIndexOfCategory(const Category& category) const {
    return Lists::IndexOf(m_categories, category, &Shop::CategoryOf);
}

// A category is either an enum, looked up among the tabs and possibly not found, or the tab's data
// itself, held by the item. The test is made at compile time because each branch suits just one of
// the two.
template <class Shop>
auto ShopCatalogue<Shop>::CategoryDataOf(const Item& item) const -> std::shared_ptr<CategoryData> {
    if constexpr (std::is_enum_v<Category>) {
        return GetCategoryData(item.category);
    } else {
        return item.category;
    }
}

// An item whose category has no data counts as single-equip.
template <class Shop>
bool ShopCatalogue<Shop>::IsItemMultiEquip(const Item& item) const {
    const auto data = CategoryDataOf(item);
    return data && data->multiEquip;
}

template <class Shop>
bool ShopCatalogue<Shop>::IsProgressReward(const Item& item) const {
    const auto data = CategoryDataOf(item);
    return data && data->progressReward;
}

template <class Shop>
auto ShopCatalogue<Shop>::FindItem(std::string_view clientID) const -> std::shared_ptr<Item> {
    const auto found = std::ranges::find(m_items, clientID, &Item::clientID);
    return found == m_items.end() ? nullptr : *found;
}

// An unknown id gets the fallback cost.
template <class Shop>
int ShopCatalogue<Shop>::GetPrice(std::string_view clientID) const {
    const auto item = FindItem(clientID);
    return item ? item->price : BACK_UP_COST;
}

template <class Shop>
bool ShopCatalogue<Shop>::IsVideoReward(std::string_view clientID) const {
    const auto item = FindItem(clientID);
    return item && item->isRewardVideo;
}

template <class Shop>
std::shared_ptr<Sprite> ShopCatalogue<Shop>::GetItemDisplayImage(std::string_view clientID) const {
    const auto item = FindItem(clientID);
    return item ? item->displayImage : nullptr;
}

// When defaults are hidden, they are dropped from the stored list itself. The caller gets a copy,
// which GetLockedItems can thin out freely.
template <class Shop>
auto ShopCatalogue<Shop>::GetDataForCategory(const Category& category) -> Items {
    Items& items = SortedItems(category);
    if (!m_showDefaultItems) {
        std::erase_if(items, [](const auto& item) { return item->isDefault; });
    }
    return items;
}

template <class Shop>
auto ShopCatalogue<Shop>::GetLockedItems(const Category& category) -> Items {
    Items items = GetDataForCategory(category);
    std::erase_if(items, [&](const auto& item) { return HasUnlocked(category, item->clientID); });
    return items;
}

// Draws a random outfit: one item from a single-equip category, a random number from a multi-equip
// one. That number can be zero, which leaves the category in the result with an empty list.
template <class Shop>
auto ShopCatalogue<Shop>::GetRandomItems() const -> std::map<Category, Items> {
    std::map<Category, Items> drawn;
    // Each pair is copied, so erasing picks from the pool prevents repeats without emptying the
    // catalogue.
    for (auto [category, pool] : m_sortedItems) {
        if (pool.empty()) {
            continue;
        }
        Items& picks = drawn[category];
        const int count = IsItemMultiEquip(*pool.front()) ? Random::Range(0, static_cast<int>(pool.size())) : 1;
        while (std::ssize(picks) < count) {
            const auto pick = pool.begin() + Random::Range(0, static_cast<int>(pool.size()));
            picks.push_back(*pick);
            pool.erase(pick);
        }
    }
    return drawn;
}

// The price plays no part for a video item: priced at 500, it counts as affordable with no coins
// if rewards are included, and not even with 900 if they are left out.
template <class Shop>
bool ShopCatalogue<Shop>::CanAfford(std::string_view clientID, bool includeReward) const {
    return IsVideoReward(clientID) ? includeReward : SimpleBank::Instance()->CanAfford(GetPrice(clientID));
}

template <class Shop>
bool ShopCatalogue<Shop>::CanAffordAnyItem(bool includeRewardAd) const {
    return std::ranges::any_of(m_items, [&](const auto& item) {
        return !HasUnlocked(item->category, item->clientID) && CanAfford(item->clientID, includeRewardAd);
    });
}

// With 600 coins and prices of 300, 500 and 900, the 500 item wins. On a tie the first one found
// stays. Null means that nothing locked is both for sale and within reach.
template <class Shop>
auto ShopCatalogue<Shop>::FindMostExpensiveAffordableItem() -> std::shared_ptr<Item> {
    std::shared_ptr<Item> best;
    for (const auto& sorted : m_sortedItems) {
        // These categories already have their lists, so the lookup adds none while the loop walks
        // m_sortedItems.
        for (const auto& item : GetLockedItems(sorted.first)) {
            const bool isForSale = !item->isRewardVideo && !IsProgressReward(*item);
            // Starting from -1 lets an item with a price of 0 win.
            if (isForSale && SimpleBank::Instance()->CanAfford(item->price) &&
                item->price > (best ? best->price : -1)) {
                best = item;
            }
        }
    }
    return best;
}

template <class Shop>
bool ShopCatalogue<Shop>::HasUnlocked(const Category& category, std::string_view clientID) const {
    return Lists::Contains(Brelvo::GetList<std::string>(Shop::UNLOCKED_KEY, GetSubKey(category)), clientID);
}

template <class Shop>
bool ShopCatalogue<Shop>::IsEquipped(const Item& item) const {
    return Lists::Contains(GetEquippedItems(item.category), item.clientID);
}

template <class Shop>
std::vector<std::string> ShopCatalogue<Shop>::GetEquippedItems(const Category& category) const {
    return Brelvo::GetList<std::string>(Shop::EQUIPPED_KEY, GetSubKey(category));
}

// Items come in the order of the tabs, and saved ids that are no longer valid are dropped, so
// callers can use the entries without a null check.
template <class Shop>
auto ShopCatalogue<Shop>::GetEquippedItems() const -> Items {
    Items equipped;
    for (const auto& data : m_categories) {
        for (const std::string& id : GetEquippedItems(Shop::CategoryOf(data))) {
            if (IsValid(id)) {
                equipped.push_back(FindItem(id));
            }
        }
    }
    return equipped;
}

// Worn ids "a" and "b" give "a_b". They come straight from the save, without a validity check.
template <class Shop>
std::string ShopCatalogue<Shop>::GetEquippedItemsAsSingleString(const Category& category) const {
    const std::vector<std::string> ids = GetEquippedItems(category);
    return ids.empty() ? "none" : fmt::format("{}", fmt::join(ids, "_"));
}

template <class Shop>
std::string ShopCatalogue<Shop>::GetObjectCustomisationID(const Category& category) const {
    return Brelvo::GetString(Shop::EQUIPPED_KEY, "", GetSubKey(category));
}

// Unlocking comes first, so listeners to the equip event find the item already owned.
template <class Shop>
void ShopCatalogue<Shop>::ItemPurchased(const Item& item) {
    TryUnlock(item);
    TryEquip(item);
}

template <class Shop>
void ShopCatalogue<Shop>::TryUnlock(const Item& item) {
    auto unlocked = Brelvo::GetList<std::string>(Shop::UNLOCKED_KEY, GetSubKey(item.category));
    unlocked.push_back(item.clientID);
    Brelvo::SetList(Shop::UNLOCKED_KEY, unlocked, GetSubKey(item.category));
    Shop::Events::SendItemPurchased(item);
    // Defaults and progress rewards are not bought, so they stay out of this report, though the
    // event above still goes out for them.
    if (!item.isDefault && !IsProgressReward(item)) {
        ObjectCustomisationAnalyticsHandler::SendItemPurchased(item.clientID, item.isRewardVideo ? 1 : 0);
    }
}

// In a multi-equip category this is a toggle: with "a" and "b" worn, passing "a" leaves "b".
// Elsewhere the list starts empty, so the item replaces whatever was worn, and passing the worn
// item keeps it on.
template <class Shop>
void ShopCatalogue<Shop>::TryEquip(const Item& item) {
    auto equipped = IsItemMultiEquip(item) ? GetEquippedItems(item.category) : std::vector<std::string>();
    if (std::erase(equipped, item.clientID) == 0) {
        equipped.push_back(item.clientID);
    }
    Brelvo::SetList(Shop::EQUIPPED_KEY, equipped, GetSubKey(item.category));
    // Sent after saving because listeners such as CustomisationMaterialSwapper read the equipment
    // back from the save.
    Shop::Events::SendItemEquipped(item);
}

// The template's bodies live in this file, so each shop has to be instantiated here or its calls
// will not link.
template class ShopCatalogue<CarShop>;
template class ShopCatalogue<KitShop>;

} // namespace pw
