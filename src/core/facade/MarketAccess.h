/*
 * Declares the calls of the economy with bodies that do nothing and return an empty, false or zero
 * result. A caller can therefore use an access that no manager has overridden, and reads an empty
 * pointer or list as nothing found. The newer calls sit in a class that inherits the older ones as
 * protected, so outside code reaches those only by asking for them through Deprecated(), while a
 * manager can override both sets in one object.
 */
#pragma once

#include "base/Callback.h"

#include <memory>
#include <string>
#include <vector>

namespace pw {

struct InventoryGroup;
struct InventoryItem;
struct ItemRarity;
struct Product;

// The numbers are explicit and skip 2, so code that converts a number to this type must not take
// the range as continuous.
enum class PurchaseResult { NONE = 0, SUCCESS = 1, CANNOT_AFFORD = 3, ERROR = 4 };

/// The older look-ups of the economy.
class LegacyAccess {
public:
    using Item = std::shared_ptr<InventoryItem>;
    using Rarity = std::shared_ptr<ItemRarity>;

    // MarketAccess inherits this, so a manager can be deleted through a pointer to either class.
    virtual ~LegacyAccess() = default;

    virtual Item GetInventoryItemWithClientID(const std::string& /*clientID*/) { return {}; }
    virtual Item GetInventoryItemWithCode(const std::string& /*code*/) { return {}; }
    virtual std::vector<Item> GetInventoryItemsByCategory(const std::string& /*category*/) { return {}; }
    virtual std::vector<Item> GetInventoryItemsByRarity(const std::string& /*rarity*/) { return {}; }
    virtual std::shared_ptr<InventoryGroup> GetInventoryItemGroupWithGroupID(const std::string& /*id*/) { return {}; }
    virtual Rarity GetInventoryItemRarietyWithClientID(const std::string& /*clientID*/) { return {}; }
    virtual Rarity GetInventoryItemRarietyWithID(const std::string& /*id*/) { return {}; }
    virtual std::string GetInventoryCategoryCode(const std::string& /*categoryID*/) { return {}; }
    virtual std::vector<std::shared_ptr<Product>> GetAllShopProducts(const std::string& /*category*/,
                                                                     bool /*includeInactive*/) {
        return {};
    }

    // This default drops the transaction and tells the caller nothing.
    virtual void DoInventoryTransaction(const Item& /*item*/, int /*count*/) {}
    virtual bool PlayerOwnsInventoryItem(const Item& /*item*/) { return false; }
    virtual int GetPlayerInventoryQuantityOfInventoryItem(const Item& /*item*/) { return 0; }
};

/// The way to the server-side economy, which its manager overrides. Without one the player has nothing.
class MarketAccess : protected LegacyAccess {
public:
    using OnPurchase = Callback<const std::shared_ptr<Product>&, PurchaseResult>;

    virtual int GetBalanceForCurrency(const std::string& /*currencyCode*/) { return 0; }
    virtual void DoCurrencyTransaction(const std::string& /*currencyCode*/, int /*amount*/,
                                       const std::string& /*description*/) {}
    virtual std::shared_ptr<Product> GetProductWithClientID(const std::string& /*clientID*/) { return {}; }
    virtual std::shared_ptr<Product> GetProductWithCode(const std::string& /*code*/) { return {}; }
    // False for every product, so code that asks this first does not go on to buy while nothing
    // overrides it.
    virtual bool CanAffordProduct(const std::shared_ptr<Product>& /*product*/) { return false; }
    // This default lets go of the callback without calling it, so an answer comes only from an
    // override.
    virtual void BuyProduct(const std::shared_ptr<Product>& /*product*/, OnPurchase /*finishedCallback*/) {}

    // Outside code cannot convert to a protected base, but a member can. The pointer is to this
    // same object, so calls through it reach the manager's overrides, and it is valid for as long
    // as the object lives.
    LegacyAccess* Deprecated() { return this; }
};

} // namespace pw
