/*
 * Adds the balances to the keys that the base document maps.
 */
#include "backend/economy/bank/Bank.h"

#include "serverobjects/KeyMap.h"

namespace pw {

void Bank::AddMappings(KeyMap& keys) const {
    ServerObjectDocument::AddMappings(keys);
    keys.Add("balances", &Bank::balances);
}

} // namespace pw
