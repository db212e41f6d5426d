/*
 * Fetches the bank and the currency list at the start and again for each new player, and reads
 * balances from the last bank answer stored.
 */
#include "backend/economy/bank/BankManager.h"

#include "backend/ServerEvents.h"
#include "backend/economy/MarketEvents.h"

namespace pw {

void BankManager::Initialise() {
    Fetch();
    ServerEvents::NewPlayer.Add(this, &BankManager::Fetch);
}

// 0 means either that no bank has arrived or that the bank does not list the code.
int BankManager::GetCurrencyBalance(const std::string& currencyCode) const {
    const std::shared_ptr<Bank> bank = GetBankObjectFromCache();
    return bank && bank->balances.contains(currencyCode) ? bank->balances.at(currencyCode) : 0;
}

void BankManager::Fetch() {
    m_bankServer.GetBank(0);
    m_bankServer.GetCurrencies();
}

// The answer is stored before the event goes out, so a listener that asks for a balance reads the
// new one.
void BankManager::GetBankSuccess(const ResponseObjectHandler& answer) {
    m_responseObjectHandler = answer;
    MarketEvents::SendBankFetchedEvent();
}

// The documents set just the number of events and are not kept: three currencies give three
// events.
void BankManager::GetCurrenciesSuccess(const Documents<Currency>& currencies) {
    for (std::size_t index = 0; index < currencies.size(); ++index) {
        MarketEvents::SendEventCurrencyUpdate();
    }
}

} // namespace pw
