#pragma once

#include "backend/economy/inventory/Inventory.h"
#include "backend/economy/inventory/InventoryServer.h"

namespace pw {

class MutationHistoryManager;
struct Product;

/// The item catalogue, and how many of each item the player has. A look-up that finds nothing gives null. Where the
/// catalogue repeats a code or an id, the first counts.
class InventoryItemManager : public Tracked, private InventoryServer::IDelegate {
public:
    using Item = std::shared_ptr<InventoryItem>;

    void Initialise(MutationHistoryManager& mutationHistoryManager);

    bool HasInventory() const { return m_responseObjectHandler.has_value(); }
    std::shared_ptr<Inventory> GetInventoryObjectFromCache() const {
        return SubjectOf<Inventory>(m_responseObjectHandler);
    }
    /// True when either the back-end's count or the journal's is other than 0, even if the two cancel out.
    bool GetPlayerOwnsInventoryItem(const Item& item) const;
    int GetPlayerInventoryQuantityOfInventoryItem(const Item& item) const;
    /// Grants what the product contains. The caller takes the price.
    void PurchaseInventoryItemsFromProduct(const Product& product);

    const std::vector<Item>& GetInventoryItems() const { return m_inventoryItems; }
    Item GetInventoryItem(const std::string& code) const;
    Item GetInventoryItemWithClientID(const std::string& clientID) const;
    std::vector<Item> GetInventoryItemsByCategory(const std::string& categoryCode) const;
    std::vector<Item> GetInventoryItemsByRarity(const std::string& rarity) const;
    std::string GetCategoryCode(const std::string& categoryID) const;
    std::shared_ptr<ItemRarity> GetInventoryItemRarietyWithClientID(const std::string& clientID) const;
    std::shared_ptr<ItemRarity> GetInventoryItemRarietyWithID(const std::string& id) const;
    std::shared_ptr<InventoryGroup> GetInventoryItemGroupWithGroupID(const std::string& groupID) const;

private:
    void Fetch();
    int ServerBalance(const std::string& code) const;
    std::vector<Item> ItemsWith(std::string InventoryItem::* field, const std::string& text) const;

    void InventorySuccess(const ResponseObjectHandler& answer) override;
    void InventoryCacheSuccess(const ResponseObjectHandler& answer) override { m_responseObjectHandler = answer; }
    void FailedInventory() override {}
    void SetInventoryItems(const Documents<InventoryItem>& items, const Documents<InventoryGroup>& groups,
                           const Documents<InventoryCategory>& categories,
                           const Documents<ItemRarity>& rarities) override;
    void FailedInventoryItems() override {}

    InventoryServer m_inventoryServer{*this};
    std::vector<Item> m_inventoryItems;
    std::map<std::string, Item> m_inventoryItemsByCode;
    Documents<InventoryGroup> m_inventoryGroups;
    Documents<InventoryCategory> m_inventoryCategories;
    Documents<ItemRarity> m_itemRarities;
    std::optional<ResponseObjectHandler> m_responseObjectHandler;
    Ref<MutationHistoryManager> m_mutationHistoryManager;
};

} // namespace pw
