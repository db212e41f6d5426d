#pragma once

#include "serverobjects/ServerObjectDocument.h"

#include <map>

namespace pw {

/// How many of each item the back-end holds for one player, by item code.
struct Inventory : ServerObjectDocument {
    static constexpr const char* OBJECT_TYPE = "base_inventory";

    void AddMappings(KeyMap& keys) const override;

    std::string playerID;
    std::map<std::string, int> balances;
};

namespace InventoryExtensions {
int GetInventoryItemBalance(const Inventory& inventory, const std::string& code);
}

} // namespace pw
