#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace pw {

/// One record of the journal: a change to the balance of a currency or an item.
struct Mutation {
    enum class ObjectType { BANK, INVENTORY };

    /// None when the text is damaged.
    static std::optional<Mutation> FromJson(std::string_view text);
    std::string ToJson() const;

    int mutationIndex = 0;
    int amount = 0;
    std::string type;
    std::optional<std::string> description;
    ObjectType objectType = ObjectType::BANK;
    /// The code of the currency or the item.
    std::string objectKey;
};

} // namespace pw
