#pragma once

#include "base/json/Json.h"

#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace pw {

/// Lists and dictionaries as the texts that stand for them in a bucket. Their elements are strings, bools or numbers.
namespace SavedCollections {

/// None when an element is not finite.
std::optional<std::string> EncodeList(const JsonList& list);
std::optional<std::string> EncodeDictionary(const JsonList& keys, const JsonList& values);
/// These read a damaged text as empty.
JsonList DecodeList(std::string_view text);
std::vector<std::pair<Json, Json>> DecodeDictionary(std::string_view text);

/// An element of another kind reads as zero, or as empty.
template <class T>
T ToElement(const Json& value) {
    if constexpr (std::same_as<T, std::string> || std::same_as<T, bool>) {
        return value.Or(T());
    } else if constexpr (std::integral<T>) {
        return static_cast<T>(value.Integer().value_or(0));
    } else {
        return static_cast<T>(value.Number().value_or(0));
    }
}

} // namespace SavedCollections

} // namespace pw
