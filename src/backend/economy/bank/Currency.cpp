/*
 * Ties the members of purchase rules and currencies to the back-end's keys. Each method lets the
 * base document add its keys first. The strings are the back-end's names, so renaming a member
 * must leave them as they are.
 */
#include "backend/economy/bank/Currency.h"

#include "serverobjects/KeyMap.h"

namespace pw {

void PurchaseRule::AddMappings(KeyMap& keys) const {
    ServerObjectDocument::AddMappings(keys);
    keys.Add("product_code", &PurchaseRule::productCode);
    keys.Add("multiplier", &PurchaseRule::multiplier);
    keys.Add("quantity", &PurchaseRule::quantity);
}

void Currency::AddMappings(KeyMap& keys) const {
    ServerObjectDocument::AddMappings(keys);
    // The rules are documents themselves, mapped by PurchaseRule::AddMappings.
    keys.Add("purchase_rules", &Currency::purchaseRules);
    keys.Add("name", &Currency::name);
    keys.Add("plural", &Currency::plural);
    keys.Add("code", &Currency::code);
    keys.Add("gifted_at_registration", &Currency::giftedAtRegistration);
    keys.Add("image_url", &Currency::imageUrl);
}

} // namespace pw
