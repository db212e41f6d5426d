#pragma once

#include "core/scene/MonoSingleton.h"
#include "game/rewards/shop/common/ShopData.h"
#include "serverobjects/Group.h"
#include "settings/rewards/ObjectCustomisationSettings.h"

#include <map>

namespace pw {

/// What a shop sells, and what of it the player owns and wears. Ownership lives in the save, and only ever grows.
/// Items may share an id: they are then owned and worn together, and a look-up finds the first.
template <class Shop>
class ShopCatalogue : public MonoSingleton<typename Shop::Manager> {
public:
    using Item = Shop::Item;
    using Category = Shop::Category;
    using CategoryData = Shop::CategoryData;
    using Items = std::vector<std::shared_ptr<Item>>;

    /// The price of an id that no item has.
    static constexpr int BACK_UP_COST = 500;

    static std::string_view GetSubKey(const Category& category) { return Shop::SubKey(category); }

    /// In the order of their tabs.
    const std::vector<std::shared_ptr<CategoryData>>& Categories() const { return m_categories; }
    std::shared_ptr<CategoryData> GetCategoryData(const Category& category) const;
    std::shared_ptr<CategoryData> GetCategoryData(std::string_view clientID) const;
    /// -1 when it has no tab.
    int GetIndexOfCategory(const Category& category) const;
    bool IsItemMultiEquip(const Item& item) const;
    bool IsProgressReward(const Item& item) const;

    std::shared_ptr<Item> FindItem(std::string_view clientID) const;
    bool IsValid(std::string_view clientID) const { return !clientID.empty() && FindItem(clientID); }
    int GetPrice(std::string_view clientID) const;
    bool IsVideoReward(std::string_view clientID) const;
    std::shared_ptr<Sprite> GetItemDisplayImage(std::string_view clientID) const;
    /// What the shop lists. Default items that this passes over are gone from the category for the rest of the run.
    Items GetDataForCategory(const Category& category);
    Items GetLockedItems(const Category& category);
    /// One item of each category, or any number of a multi-equip one.
    std::map<Category, Items> GetRandomItems() const;

    /// An item that is unlocked by a video counts as affordable exactly when `includeReward` is set.
    bool CanAfford(std::string_view clientID, bool includeReward = true) const;
    bool CanAffordAnyItem(bool includeRewardAd = true) const;
    /// Among what coins can buy; of equal prices, the first.
    std::shared_ptr<Item> FindMostExpensiveAffordableItem();

    bool HasUnlocked(const Category& category, std::string_view clientID) const;
    bool IsEquipped(const Item& item) const;
    std::vector<std::string> GetEquippedItems(const Category& category) const;
    Items GetEquippedItems() const;
    /// The ids joined by "_", or "none".
    std::string GetEquippedItemsAsSingleString(const Category& category) const;
    std::string GetObjectCustomisationID(const Category& category) const;

    /// Unlocks and equips; paying is the caller's business.
    void ItemPurchased(const Item& item);
    void ToggleEquipped(const Item& item) { TryEquip(item); }
    void TryUnlock(const Item& item);
    /// Takes off an item of a multi-equip category that is on.
    void TryEquip(const Item& item);

protected:
    using Overrides = Group<GameSettings::ObjectCustomisationSettings>;

    /// A shop fills its categories and items, and then calls this.
    void Init() override;
    virtual Overrides ReadOverrides() const = 0;

    std::vector<std::shared_ptr<CategoryData>> m_categories;
    Items m_items;
    bool m_showDefaultItems = false;

private:
    void OnStart() override;

    std::shared_ptr<CategoryData> CategoryDataOf(const Item& item) const;
    Items& SortedItems(const Category& category);
    void ApplyOverrides();
    void GiveDefaults(const Category& category);

    /// In the order in which the categories first occur among the items.
    std::vector<std::pair<Category, Items>> m_sortedItems;
};

} // namespace pw
