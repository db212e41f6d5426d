#pragma once

#include "backend/economy/products/Product.h"

namespace pw {

/// A product's price and contents. Only its first cost counts.
namespace ProductExtensions {

/// Empty when it has no cost.
std::string GetCostCurrency(const Product& product);
/// -1 when it has no cost.
int GetCost(const Product& product);
std::vector<std::string> GetInventoryItemCodes(const Product& product);
/// How much of that code a purchase grants.
int GetCurrencyQuantity(const Product& product, const std::string& currencyCode);

} // namespace ProductExtensions

} // namespace pw
