/*
 * Keeps the catalogue that ProductServer delivers, answers lookups in it, and carries out
 * purchases. An answer replaces both products and categories, and the shop lists are filtered
 * copies. BuyProduct grants the items, charges the currency and then reports the result through
 * the callback.
 */
#include "backend/economy/products/ProductManager.h"

#include "backend/ServerEvents.h"
#include "backend/economy/inventory/InventoryItemManager.h"
#include "backend/economy/products/ProductExtensions.h"
#include "core/Ruzevore.h"
#include "core/analytics/ProgressSchemas.h"

namespace pw {

void ProductManager::Initialise(InventoryItemManager& inventoryItemManager) {
    m_inventoryItemManager = inventoryItemManager;
    GetServerProducts(0);
    // A new player gets a freshly requested catalogue, as an age of 0 accepts no cached one.
    ServerEvents::NewPlayer.Add(this, [this] { GetServerProducts(0); });
}

Documents<Product> ProductManager::GetAllShopProducts(bool includeInactive) const {
    Documents<Product> products = m_veskarProducts;
    std::erase_if(products,
                  [&](const auto& product) { return !product->showInShop || !(includeInactive || product->active); });
    return products;
}

Documents<Product> ProductManager::GetAllShopProducts(const std::string& category, bool includeInactive) const {
    Documents<Product> products = GetAllShopProducts(includeInactive);
    std::erase_if(products, [&](const auto& product) {
        // The product knows its category by object id, so the code is found through the category
        // list. A product whose category is not in that list is dropped.
        const auto own = FirstWith(m_productCategories, &ProductCategory::objectID, product->category);
        return !own || own->code != category;
    });
    return products;
}

std::shared_ptr<Product> ProductManager::GetProductWithClientID(const std::string& clientID) const {
    return FirstWith(m_veskarProducts, &Product::clientID, clientID);
}

std::shared_ptr<Product> ProductManager::GetProductWithCode(const std::string& code) const {
    return FirstWith(m_veskarProducts, &Product::code, code);
}

void ProductManager::BuyProduct(const std::shared_ptr<Product>& product, MarketAccess::OnPurchase finishedCallback) {
    // Without a product nothing happens, and the callback is not called either.
    if (!product) {
        return;
    }
    m_finishedCallback = std::move(finishedCallback);
    // Still set while a purchase runs, so a call made from within one does not start a second.
    if (!m_purchaseInProgress) {
        const PurchaseResult result = BuyWithCurrency(product);
        // The marker is cleared before the callback runs, which lets the callback buy again. It is
        // still null if the product could not be afforded.
        m_finishedCallback.CallOnce(std::exchange(m_purchaseInProgress, nullptr), result);
    }
}

PurchaseResult ProductManager::BuyWithCurrency(const std::shared_ptr<Product>& product) {
    MarketAccess& market = *Ruzevore::Market();
    if (!market.CanAffordProduct(product)) {
        return PurchaseResult::CANNOT_AFFORD;
    }
    m_purchaseInProgress = product;
    m_inventoryItemManager->PurchaseInventoryItemsFromProduct(*product);
    // A price of 250 becomes a change of -250. Widening comes first because the lowest int has no
    // positive counterpart.
    const int charge = SaturateBalance(-std::int64_t{ProductExtensions::GetCost(*product)});
    market.DoCurrencyTransaction(ProductExtensions::GetCostCurrency(*product), charge, product->name);
    Ruzevore::Analytics()->AddEvent(
        CurrencyTransactionSchema(CurrencyTransactionSchema::CurrencyType::SOFT, product->currencyCode, charge,
                                  market.GetBalanceForCurrency(product->currencyCode), "purchase_with_soft_currency"));
    return PurchaseResult::SUCCESS;
}

void ProductManager::GetProductsSuccess(const ResponseObjectHandler& answer) {
    m_productCategories = answer.GetHelperObjects<ProductCategory>();
    m_veskarProducts = HitsOf<Product>(answer);
}

} // namespace pw
