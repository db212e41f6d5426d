/*
 * Turns lists and dictionaries into JSON text and back. A list is wrapped in an object under
 * "savedList", and a dictionary becomes two parallel arrays, "key" and "value", matched by
 * position.
 */
#include "core/save/SavedCollections.h"

#include "base/json/JsonCodec.h"

#include <fmt/ranges.h>

#include <algorithm>

namespace pw {

namespace SavedCollections {
namespace {

/// Unlike the back-end's form, this one has no space after a comma.
std::optional<std::string> EncodeArray(const JsonList& list) {
    std::vector<std::string> elements;
    for (const Json& value : list) {
        const std::optional<std::string> element = JSON::JsonEncode(value);
        // One element that cannot be encoded fails the whole array, so no shortened list is ever
        // returned.
        if (!element) {
            return std::nullopt;
        }
        elements.push_back(*element);
    }
    return fmt::format("[{}]", fmt::join(elements, ","));
}

} // namespace

std::optional<std::string> EncodeList(const JsonList& list) {
    const std::optional<std::string> array = EncodeArray(list);
    // The elements 1 and 2 give {"savedList":[1,2]}.
    return array ? std::optional(R"({"savedList":)" + *array + "}") : std::nullopt;
}

std::optional<std::string> EncodeDictionary(const JsonList& keys, const JsonList& values) {
    const std::optional<std::string> keyArray = EncodeArray(keys);
    const std::optional<std::string> valueArray = EncodeArray(values);
    if (!keyArray || !valueArray) {
        return std::nullopt;
    }
    // Keys "a" and "b" with values 1 and 2 give {"key":["a","b"],"value":[1,2]}.
    return R"({"key":)" + *keyArray + R"(,"value":)" + *valueArray + "}";
}

JsonList DecodeList(std::string_view text) {
    return JSON::JsonDecode(text)["savedList"].List();
}

std::vector<std::pair<Json, Json>> DecodeDictionary(std::string_view text) {
    const Json holder = JSON::JsonDecode(text);
    const JsonList& keys = holder["key"].List();
    const JsonList& values = holder["value"].List();
    std::vector<std::pair<Json, Json>> entries;
    // Stops at the shorter array: three keys with two values give two entries.
    for (std::size_t index = 0; index < std::min(keys.size(), values.size()); ++index) {
        entries.emplace_back(keys[index], values[index]);
    }
    return entries;
}

} // namespace SavedCollections

} // namespace pw
