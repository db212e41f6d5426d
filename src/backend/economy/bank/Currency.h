#pragma once

#include "serverobjects/ServerObjectDocument.h"

namespace pw {

namespace Currencies {
inline constexpr const char* CURRENCY_COINS = "coin";
}

/// A product through which a currency or an item can be had.
struct PurchaseRule : ServerObjectDocument {
    static constexpr const char* OBJECT_TYPE = "purchase_rule";

    void AddMappings(KeyMap& keys) const override;

    std::string productCode;
    int multiplier = 0;
    int quantity = 0;
};

/// One of the currencies that the back-end keeps balances of.
struct Currency : ServerObjectDocument {
    static constexpr const char* OBJECT_TYPE = "currency";

    void AddMappings(KeyMap& keys) const override;

    std::vector<std::shared_ptr<PurchaseRule>> purchaseRules;
    std::string name;
    std::string plural;
    std::string code;
    int giftedAtRegistration = 0;
    std::string imageUrl;
};

} // namespace pw
