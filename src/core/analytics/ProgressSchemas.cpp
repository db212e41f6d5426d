/*
 * Builds the closed events for level progress, currency changes, items and progression. Each
 * constructor copies its arguments under their keys and checks nothing, so amounts and balances
 * must be right when they arrive.
 */
#include "core/analytics/ProgressSchemas.h"

#include "base/EnumNames.h"
#include "base/text/Strings.h"

#include <string>

namespace pw {

using namespace AnalyticParameterTypes;

GameLevelProgressSchema::GameLevelProgressSchema(int level, int stage, ProgressState progressState)
    : ClosedSchema("game_level_progress") {
    SetDictValue(GameLevelValue, level);
    SetDictValue(GameStageValue, stage);
    // The state is sent in lower case under the stage context key.
    SetDictValue(GameStageContext, Strings::ToLower(EnumName(progressState)));
}

CurrencyTransactionSchema::CurrencyTransactionSchema(CurrencyType type, std::string_view currencyCode,
                                                     std::int64_t value, std::int64_t newBalance,
                                                     std::string_view description)
    : ClosedSchema("currency_transaction") {
    // Soft currency with the code "gems" becomes "soft_currency_gems", and without a code it stays
    // "soft_currency". Hard currency ignores the code and is sent as "hard_currency".
    std::string currency = type == CurrencyType::HARD ? "hard_currency" : "soft_currency";
    if (type == CurrencyType::SOFT && !currencyCode.empty()) {
        currency.append("_").append(currencyCode);
    }
    SetDictValue(GameCurrencyType, currency);
    SetDictValue(GameCurrencyAdjustment, value);
    // The balance after the transaction, supplied by the caller and not worked out from the
    // adjustment.
    SetDictValue(GameCurrencyBalance, newBalance);
    SetDictValue(GameCurrencyContext, description);
}

// The item id and the context are both text, so swapping them compiles and misfiles both.
GameItemSchema::GameItemSchema(std::string_view itemID, int quantity, std::string_view context)
    : ClosedSchema("game_item") {
    SetDictValue(GameItemContext, context);
    SetDictValue(GameItemType, itemID);
    SetDictValue(GameItemValue, quantity);
}

ProgressionSchema::ProgressionSchema(std::string_view itemName) : ClosedSchema("progression") {
    // The item name travels under the action type key, which interactions and pop-ups use as well.
    SetDictValue(AppActionType, itemName);
}

} // namespace pw
