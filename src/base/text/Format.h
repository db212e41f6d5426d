#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

/// Formatting by patterns that come from data, such as translations. Patterns written in code use fmt.
namespace pw {

/// The value of one placeholder.
struct FormatArgument {
    FormatArgument(std::integral auto number) : value(static_cast<std::int64_t>(number)) {}
    FormatArgument(float number) : value(number) {}
    FormatArgument(double number) : value(number) {}
    FormatArgument(const std::convertible_to<std::string_view> auto& text) : value(std::string(text)) {}

    std::variant<std::int64_t, float, double, std::string> value;
};

/// The pattern is a picture such as "#,##0", "00" or "$0.0#", or one of "N", "F" and "D" with a count of digits.
/// Halves round away from zero. An empty pattern gives the shortest text that reads back as the same number.
std::string FormatNumber(const FormatArgument& number, std::string_view pattern = {});

/// Fills "{0}" and "{1:pattern}"; "{{" and "}}" stand for braces. A placeholder that is malformed or has no argument
/// stays as it is written.
std::string FormatTextWith(std::string_view format, std::span<const FormatArgument> arguments);

template <class... Args>
std::string FormatText(std::string_view format, const Args&... arguments) {
    return FormatTextWith(format, std::array<FormatArgument, sizeof...(Args)>{FormatArgument(arguments)...});
}

} // namespace pw
