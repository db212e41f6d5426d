#pragma once

#include "serverobjects/ServerObjectDocument.h"

#include <map>

namespace pw {

/// What the back-end holds for one player, by currency code.
struct Bank : ServerObjectDocument {
    static constexpr const char* OBJECT_TYPE = "bank";

    void AddMappings(KeyMap& keys) const override;

    std::map<std::string, int> balances;
};

} // namespace pw
