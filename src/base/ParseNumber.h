#pragma once

#include <charconv>
#include <cmath>
#include <concepts>
#include <optional>
#include <string_view>

namespace pw {

/// Reads a whole text as a number, with "." as the decimal point whatever the locale. White space around it and a
/// plus sign are allowed. None when the text is anything else, or when the number does not fit.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    constexpr std::string_view SPACE = " \t\n\v\f\r";
    const std::size_t first = text.find_first_not_of(SPACE);
    if (first == std::string_view::npos) {
        return std::nullopt;
    }
    text = text.substr(first, text.find_last_not_of(SPACE) + 1 - first);
    if (text.starts_with('+') && !text.starts_with("+-")) {
        text.remove_prefix(1);
    }

    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if constexpr (std::same_as<Number, float>) {
        // A number too small for a float is zero, not out of range.
        if (error == std::errc::result_out_of_range && std::abs(ParseNumber<double>(text).value_or(1.0)) < 1.0) {
            return 0.0f;
        }
    }
    const bool isValid = error == std::errc() && end == text.data() + text.size() && std::isfinite(number);
    return isValid ? std::optional(number) : std::nullopt;
}

} // namespace pw
