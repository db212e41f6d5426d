/*
 * Adds 64-bit integers and booleans to the platform's preferences, storing the first as decimal
 * text and the second as 1 or 0.
 */
#include "kit/data/PlayerPrefsExtension.h"

#include "base/ParseNumber.h"
#include "platform/KeyValueStore.h"
#include "platform/Platform.h"

namespace pw::PlayerPrefsExtension {

void SetLong(std::string_view key, std::int64_t value) {
    Platform::Get().preferences.SetString(key, std::to_string(value));
}

std::int64_t GetLong(std::string_view key, std::int64_t defaultValue) {
    const std::string text = Platform::Get().preferences.GetString(key);
    // Empty text gives the default, but text that does not parse gives 0.
    return text.empty() ? defaultValue : ParseNumber<std::int64_t>(text).value_or(0);
}

void SetBool(std::string_view key, bool value) {
    Platform::Get().preferences.SetInt(key, value ? 1 : 0);
}

bool GetBool(std::string_view key, bool defaultValue) {
    // Only a stored 1 reads as true; a 2 would read as false.
    return Platform::Get().preferences.GetInt(key, defaultValue ? 1 : 0) == 1;
}

} // namespace pw::PlayerPrefsExtension
