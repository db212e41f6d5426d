/*
 * Reads a product's price from its first cost and its contents from its side effects, passing over
 * null entries.
 */
#include "backend/economy/products/ProductExtensions.h"

#include "backend/economy/Documents.h"

namespace pw {
namespace {

const Product::Cost* FirstCost(const Product& product) {
    // A null first entry yields null as well, so callers treat it like a missing cost.
    return product.costs.empty() ? nullptr : product.costs.front().get();
}

} // namespace

std::string ProductExtensions::GetCostCurrency(const Product& product) {
    const Product::Cost* cost = FirstCost(product);
    return cost ? cost->relatedCode : "";
}

int ProductExtensions::GetCost(const Product& product) {
    const Product::Cost* cost = FirstCost(product);
    return cost ? cost->value : -1;
}

std::vector<std::string> ProductExtensions::GetInventoryItemCodes(const Product& product) {
    std::vector<std::string> codes;
    for (const auto& effect : product.sideEffects) {
        if (effect) {
            codes.push_back(effect->relatedCode);
        }
    }
    return codes;
}

int ProductExtensions::GetCurrencyQuantity(const Product& product, const std::string& currencyCode) {
    // Summed in 64 bits, so that several large quantities cannot overflow before the total is
    // brought back to an int.
    std::int64_t sum = 0;
    for (const auto& effect : product.sideEffects) {
        if (effect && effect->relatedCode == currencyCode) {
            sum += effect->quantity;
        }
    }
    return SaturateBalance(sum);
}

} // namespace pw
