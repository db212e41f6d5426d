/*
 * Maps the inventory document to the back-end's keys and reads single counts from it.
 */
#include "backend/economy/inventory/Inventory.h"

#include "serverobjects/KeyMap.h"

namespace pw {

void Inventory::AddMappings(KeyMap& keys) const {
    ServerObjectDocument::AddMappings(keys);
    keys.Add("player_id", &Inventory::playerID);
    keys.Add("balances", &Inventory::balances);
}

// A code without an entry counts as 0. Using find leaves the map unchanged, where operator[] would
// need to insert.
int InventoryExtensions::GetInventoryItemBalance(const Inventory& inventory, const std::string& code) {
    const auto balance = inventory.balances.find(code);
    return balance == inventory.balances.end() ? 0 : balance->second;
}

} // namespace pw
