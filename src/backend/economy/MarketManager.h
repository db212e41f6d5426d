/*
 * Puts the bank, the inventory, the products and the journal behind the one MarketAccess
 * interface. Most calls are handed straight to the manager that holds the data. Balances and
 * affordability are the exception, since they need more than one of the parts. Changes to
 * currencies and items are written to the journal, which the inventory manager also reads through
 * a reference, so Initialise has to run before items are counted.
 */
#pragma once

#include "backend/economy/bank/BankManager.h"
#include "backend/economy/inventory/InventoryItemManager.h"
#include "backend/economy/journal/MutationHistoryManager.h"
#include "backend/economy/products/ProductManager.h"
#include "core/facade/MarketAccess.h"

namespace pw {

/// The server-side economy as a whole: currencies, items and products. Every change is made on the device first, so a
/// balance is what the back-end last said plus whatever still waits in the journal.
class MarketManager : public Tracked, public MarketAccess {
public:
    /// What the host scene supplies.
    class IDelegate {
    public:
        virtual ~IDelegate() = default;
    };

    /// Install it as the market access first: purchases go through the facade.
    void Initialise(Ref<IDelegate> del);

    /// Never below 0.
    int GetBalanceForCurrency(const std::string& currencyCode) override;
    /// The description is not recorded.
    void DoCurrencyTransaction(const std::string& currencyCode, int amount, const std::string& description) override;

    std::shared_ptr<Product> GetProductWithClientID(const std::string& clientID) override {
        return m_productManager.GetProductWithClientID(clientID);
    }
    std::shared_ptr<Product> GetProductWithCode(const std::string& code) override {
        return m_productManager.GetProductWithCode(code);
    }
    Documents<Product> GetAllShopProducts(const std::string& category, bool includeInactive) override {
        return m_productManager.GetAllShopProducts(category, includeInactive);
    }
    // False for a null product and for one that names no cost currency.
    bool CanAffordProduct(const std::shared_ptr<Product>& product) override;
    // The callback is moved on to the product manager, which has the whole purchase in hand from
    // there.
    void BuyProduct(const std::shared_ptr<Product>& product, OnPurchase finishedCallback) override {
        m_productManager.BuyProduct(product, std::move(finishedCallback));
    }

    Item GetInventoryItemWithClientID(const std::string& clientID) override {
        return m_inventoryItemManager.GetInventoryItemWithClientID(clientID);
    }
    // Looks the code up in an index, whereas the look-up by client id goes through the item list.
    Item GetInventoryItemWithCode(const std::string& code) override {
        return m_inventoryItemManager.GetInventoryItem(code);
    }
    // Takes the category's code, not its object id. An unknown code gives an empty list.
    std::vector<Item> GetInventoryItemsByCategory(const std::string& category) override {
        return m_inventoryItemManager.GetInventoryItemsByCategory(category);
    }
    std::vector<Item> GetInventoryItemsByRarity(const std::string& rarity) override {
        return m_inventoryItemManager.GetInventoryItemsByRarity(rarity);
    }
    // Expects the group's object id, as an item holds it in groupId.
    std::shared_ptr<InventoryGroup> GetInventoryItemGroupWithGroupID(const std::string& id) override {
        return m_inventoryItemManager.GetInventoryItemGroupWithGroupID(id);
    }
    // Goes from client id to item to rarity, and is null if either step finds nothing.
    Rarity GetInventoryItemRarietyWithClientID(const std::string& clientID) override {
        return m_inventoryItemManager.GetInventoryItemRarietyWithClientID(clientID);
    }
    Rarity GetInventoryItemRarietyWithID(const std::string& id) override {
        return m_inventoryItemManager.GetInventoryItemRarietyWithID(id);
    }
    // The reverse of the step that GetInventoryItemsByCategory makes: object id in, code out, and
    // an empty string for an unknown id.
    std::string GetInventoryCategoryCode(const std::string& categoryID) override {
        return m_inventoryItemManager.GetCategoryCode(categoryID);
    }

    // A null item is ignored, so nothing reaches the journal.
    void DoInventoryTransaction(const Item& item, int count) override;
    bool PlayerOwnsInventoryItem(const Item& item) override {
        return m_inventoryItemManager.GetPlayerOwnsInventoryItem(item);
    }
    // The back-end's count plus the journal's pending change, or 0 for a null item.
    int GetPlayerInventoryQuantityOfInventoryItem(const Item& item) override {
        return m_inventoryItemManager.GetPlayerInventoryQuantityOfInventoryItem(item);
    }

private:
    ProductManager m_productManager;
    BankManager m_bankManager;
    InventoryItemManager m_inventoryItemManager;
    // The inventory manager keeps a reference to this member from Initialise on, so it must not be
    // replaced by a shorter-lived object.
    MutationHistoryManager m_mutationHistoryManager;
    // Kept by Initialise. IDelegate declares nothing but its destructor, so there is nothing to
    // call on it.
    Ref<IDelegate> m_delegate;
};

} // namespace pw
