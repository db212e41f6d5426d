#pragma once

#include "base/Event.h"

namespace pw {

/// What the economy announces. The bank and the inventory count as fetched only when they come from the network.
struct MarketEvents {
    PW_EVENT(InventoryItemsFetched, SendInventoryItemsFetchedEvent);
    PW_EVENT(InventoryFetched, SendInventoryFetchedEvent);
    PW_EVENT(BankFetched, SendBankFetchedEvent);
    /// Once for each currency of a list that arrives, and after each change to a balance.
    PW_EVENT(CurrencyUpdated, SendEventCurrencyUpdate);
};

} // namespace pw
