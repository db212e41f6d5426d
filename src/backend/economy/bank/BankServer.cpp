/*
 * Turns the bank manager's two requests into Economy calls and passes the outcomes to the
 * delegate.
 */
#include "backend/economy/bank/BankServer.h"

#include "backend/economy/Economy.h"
#include "backend/economy/bank/Bank.h"

namespace pw {

// Network and cache answers go to different delegate methods, which lets the manager announce the
// first kind and quietly store the second.
void BankServer::GetBank(int cacheTime) {
    Economy::GetBank(Options(cacheTime), CacheSearchCriteria::Of<Bank>(), {CacheSearchCriteria::Of<Bank>()},
                     {this, [this] { m_delegate.GetBankFail(); }},
                     {this, [this](const ResponseObjectHandler* answer) { m_delegate.GetBankSuccess(*answer); }},
                     {this, [this](const ResponseObjectHandler* answer) { m_delegate.GetBankCacheSuccess(*answer); }});
}

// One lambda serves both sources, so the delegate cannot tell them apart and may be called for
// either.
void BankServer::GetCurrencies() {
    const auto unpack = [this](const ResponseObjectHandler* answer) {
        m_delegate.GetCurrenciesSuccess(HitsOf<Currency>(*answer));
    };
    Economy::GetCurrencies(BaseOptions(), CacheSearchCriteria::Of<Currency>(),
                           {this, [this] { m_delegate.GetCurrenciesFail(); }}, {this, unpack}, {this, unpack});
}

} // namespace pw
