#pragma once

#include "backend/economy/bank/Bank.h"
#include "backend/economy/bank/BankServer.h"

namespace pw {

/// The player's balances as the back-end last gave them. An upload's answer renews them too, through the cache.
class BankManager : public Tracked, private BankServer::IDelegate {
public:
    void Initialise();

    int GetCurrencyBalance(const std::string& currencyCode) const;
    /// Null until there has been an answer.
    std::shared_ptr<Bank> GetBankObjectFromCache() const { return SubjectOf<Bank>(m_responseObjectHandler); }

private:
    void Fetch();

    void GetBankSuccess(const ResponseObjectHandler& answer) override;
    void GetBankCacheSuccess(const ResponseObjectHandler& answer) override { m_responseObjectHandler = answer; }
    void GetBankFail() override {}
    void GetCurrenciesSuccess(const Documents<Currency>& currencies) override;
    void GetCurrenciesFail() override {}

    BankServer m_bankServer{*this};
    std::optional<ResponseObjectHandler> m_responseObjectHandler;
};

} // namespace pw
