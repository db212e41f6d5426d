#pragma once

#include <cstdint>
#include <string_view>

/// The kinds of value that the device's preferences lack.
namespace pw::PlayerPrefsExtension {

/// Kept as decimal text.
void SetLong(std::string_view key, std::int64_t value);
/// Text that is not a number reads as 0, not as the default.
std::int64_t GetLong(std::string_view key, std::int64_t defaultValue = 0);

/// Kept as 1 or 0.
void SetBool(std::string_view key, bool value);
bool GetBool(std::string_view key, bool defaultValue = false);

} // namespace pw::PlayerPrefsExtension
