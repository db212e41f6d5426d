/*
 * Sets the managers up and joins the bank's figures to the journal's pending changes. Transactions
 * go to the journal alone, and a balance is worked out anew at each call, so no total is stored
 * here.
 */
#include "backend/economy/MarketManager.h"

#include "backend/economy/products/ProductExtensions.h"

namespace pw {

// The order matters: the journal is initialised before the inventory manager receives it, and that
// manager before the product manager does.
void MarketManager::Initialise(Ref<IDelegate> del) {
    m_delegate = del;
    m_mutationHistoryManager.Initialise();
    m_bankManager.Initialise();
    m_inventoryItemManager.Initialise(m_mutationHistoryManager);
    m_productManager.Initialise(m_inventoryItemManager);
}

// With 100 in the bank and -130 pending, the sum of -30 gives 0. The 64-bit pending amount makes
// the addition 64-bit too, so it is narrowed only in SaturateBalance.
int MarketManager::GetBalanceForCurrency(const std::string& currencyCode) {
    const std::int64_t pending = m_mutationHistoryManager.GetBankMutation(currencyCode);
    return std::max(0, SaturateBalance(m_bankManager.GetCurrencyBalance(currencyCode) + pending));
}

void MarketManager::DoCurrencyTransaction(const std::string& currencyCode, int amount, const std::string&) {
    m_mutationHistoryManager.DoBankTransaction(currencyCode, amount);
}

// A null product yields an empty currency, and && then stops before the product is dereferenced. A
// balance equal to the cost is enough.
bool MarketManager::CanAffordProduct(const std::shared_ptr<Product>& product) {
    const std::string currency = product ? ProductExtensions::GetCostCurrency(*product) : "";
    return !currency.empty() && GetBalanceForCurrency(currency) >= ProductExtensions::GetCost(*product);
}

void MarketManager::DoInventoryTransaction(const Item& item, int count) {
    if (item) {
        m_mutationHistoryManager.DoInventoryTransaction(item->code, count);
    }
}

} // namespace pw
