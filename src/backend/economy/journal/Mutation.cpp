/*
 * Converts journal records to JSON text and back. Both directions must use the same keys. A record
 * with an unusable required value is rejected whole, so that no default passes for a real change
 * of balance.
 */
#include "backend/economy/journal/Mutation.h"

#include "base/json/JsonCodec.h"

#include <utility>

namespace pw {

std::optional<Mutation> Mutation::FromJson(std::string_view text) {
    const Json record = JSON::JsonDecode(text);
    const std::optional<std::int64_t> amount = record["amount"].Integer();
    // A missing type becomes -1, which the check below rejects. 0 is BANK and 1 is INVENTORY.
    const int objectType = record["objectType"].Or(-1);
    // The amount is range-checked as 64 bits before the cast: 3000000000 does not fit a 32-bit
    // int, so that record gives none. The members type and description are not checked.
    if (!record["mutationIndex"].Is<int>() || !amount || !std::in_range<int>(*amount) ||
        (objectType != 0 && objectType != 1) || !record["objectKey"].Is<std::string>()) {
        return std::nullopt;
    }
    const auto* description = record["description"].As<std::string>();
    return Mutation{.mutationIndex = record["mutationIndex"].Or(0),
                    .amount = static_cast<int>(*amount),
                    .type = record["type"].Text(),
                    .description = description ? std::optional(*description) : std::nullopt,
                    .objectType = static_cast<ObjectType>(objectType),
                    .objectKey = record["objectKey"].Text()};
}

std::string Mutation::ToJson() const {
    const JsonTable record{{"mutationIndex", mutationIndex},
                           {"amount", amount},
                           {"type", type},
                           {"description", description},
                           {"objectType", static_cast<int>(objectType)},
                           {"objectKey", objectKey}};
    // A failed encoding gives an empty string.
    return JSON::JsonEncode(record).value_or("");
}

} // namespace pw
