/*
 * Declares four analytics events, each built on ClosedSchema and given its values through the
 * constructor. ProgressionSchema alone also has setters, so its description and value can be
 * filled in after construction.
 */
#pragma once

#include "core/analytics/BaseSchema.h"

#include <cstdint>
#include <string_view>

namespace pw {

// The events that tell of levels, coins and items.

struct GameLevelProgressSchema : ClosedSchema {
    enum class ProgressState { START, COMPLETE, FAIL };

    GameLevelProgressSchema(int level, int stage, ProgressState progressState);
};

struct CurrencyTransactionSchema : ClosedSchema {
    enum class CurrencyType { SOFT, HARD };

    CurrencyTransactionSchema(CurrencyType type, std::string_view currencyCode, std::int64_t value,
                              std::int64_t newBalance, std::string_view description);
};

struct GameItemSchema : ClosedSchema {
    GameItemSchema(std::string_view itemID, int quantity, std::string_view context);
};

struct ProgressionSchema : ClosedSchema {
    explicit ProgressionSchema(std::string_view itemName);

    // Each setter writes under one fixed key, so calling it again addresses the same parameter and
    // does not add another.
    void SetDescription(std::string_view text) { SetDictValue(AnalyticParameterTypes::AppActionContext, text); }
    void SetValue(int value) { SetDictValue(AnalyticParameterTypes::AppActionValue, value); }
};

} // namespace pw
