#pragma once

#include "backend/economy/Documents.h"
#include "backend/economy/bank/Currency.h"
#include "backend/requests/BaseServer.h"

namespace pw {

/// Asks the back-end for the player's bank and for the list of currencies.
class BankServer : public BaseServer {
public:
    class IDelegate {
    public:
        virtual ~IDelegate() = default;
        virtual void GetBankSuccess(const ResponseObjectHandler& answer) = 0;
        virtual void GetBankCacheSuccess(const ResponseObjectHandler& answer) = 0;
        virtual void GetBankFail() = 0;
        /// From the cache and from the network alike.
        virtual void GetCurrenciesSuccess(const Documents<Currency>& currencies) = 0;
        virtual void GetCurrenciesFail() = 0;
    };

    /// The delegate owns this client.
    explicit BankServer(IDelegate& delegate) : BaseServer("BankServer"), m_delegate(delegate) {}

    void GetBank(int cacheTime);
    void GetCurrencies();

private:
    IDelegate& m_delegate;
};

} // namespace pw
