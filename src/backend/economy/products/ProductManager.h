#pragma once

#include "backend/economy/Documents.h"
#include "backend/economy/products/Product.h"
#include "backend/economy/products/ProductServer.h"
#include "core/facade/MarketAccess.h"

namespace pw {

class InventoryItemManager;

/// The product catalogue, and purchases from it. A purchase needs no network: the back-end learns of it from the
/// journal.
class ProductManager : public Tracked, private ProductServer::IDelegate {
public:
    using PurchaseResult = pw::PurchaseResult;

    void Initialise(InventoryItemManager& inventoryItemManager);
    /// Asks for the catalogue, unless the cached one is younger than that many milliseconds.
    void GetServerProducts(int time) { m_productServer.GetProducts(time); }

    bool HasProducts() const { return !m_veskarProducts.empty(); }
    Documents<Product> GetAllShopProducts(bool includeInactive) const;
    /// The category is given by its code.
    Documents<Product> GetAllShopProducts(const std::string& category, bool includeInactive) const;
    std::shared_ptr<Product> GetProductWithClientID(const std::string& clientID) const;
    std::shared_ptr<Product> GetProductWithCode(const std::string& code) const;

    /// Calls back before it returns, with no product when that could not be afforded.
    void BuyProduct(const std::shared_ptr<Product>& product, MarketAccess::OnPurchase finishedCallback);

private:
    PurchaseResult BuyWithCurrency(const std::shared_ptr<Product>& product);

    void GetProductsCacheSuccess(const ResponseObjectHandler& answer) override { GetProductsSuccess(answer); }
    void GetProductsSuccess(const ResponseObjectHandler& answer) override;
    void GetProductsFail() override {}

    MarketAccess::OnPurchase m_finishedCallback;
    ProductServer m_productServer{*this};
    Documents<Product> m_veskarProducts;
    Documents<ProductCategory> m_productCategories;
    std::shared_ptr<Product> m_purchaseInProgress;
    Ref<InventoryItemManager> m_inventoryItemManager;
};

} // namespace pw
