/*
 * Fills numbered placeholders in a text and formats numbers by a pattern. FormatTextWith finds the
 * placeholders, FillPlaceholder splits each into index and pattern, and FormatNumber turns the
 * pattern into a NumberPicture for Paint. Whatever cannot be understood is not an error: a bad
 * placeholder stays in the text as written, and a bad pattern gives the default format.
 */
#include "base/text/Format.h"

#include "base/ParseNumber.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

namespace pw {
namespace {

// The common form of both pattern styles. The reader functions keep minDecimals at or below
// maxDecimals, and the two views point into the pattern, which must outlive them.
struct NumberPicture {
    std::string_view prefix;
    std::string_view suffix;
    std::size_t minWholeDigits = 1;
    std::size_t minDecimals = 0;
    std::size_t maxDecimals = 0;
    bool isGrouped = false;
};

// Needs a pattern that is not empty. Without a count, N and F take 2 decimals and D takes 1 digit;
// "D5" turns 42 into 00042.
std::optional<NumberPicture> ReadLetterPattern(std::string_view pattern) {
    const std::optional<std::size_t> count = ParseNumber<std::uint8_t>(pattern.substr(1));
    if (!count && pattern.size() > 1) {
        return std::nullopt;
    }
    const std::size_t decimals = count.value_or(2);
    switch (pattern.front()) {
    case 'N':
    case 'n': return NumberPicture{.minDecimals = decimals, .maxDecimals = decimals, .isGrouped = true};
    case 'F':
    case 'f': return NumberPicture{.minDecimals = decimals, .maxDecimals = decimals};
    case 'D':
    case 'd': return NumberPicture{.minWholeDigits = count.value_or(1)};
    default: return std::nullopt;
    }
}

std::optional<NumberPicture> ReadPicture(std::string_view pattern) {
    const std::size_t first = pattern.find_first_of("#0");
    if (first == std::string_view::npos) {
        return std::nullopt;
    }
    const std::size_t end = pattern.find_last_of("#0") + 1;
    const std::string_view digits = pattern.substr(first, end - first);
    const std::string_view whole = digits.substr(0, digits.find('.'));
    const std::string_view decimals = digits.substr(std::min(whole.size() + 1, digits.size()));
    // For "#,##0.0#" the whole part has one 0, so at least one digit; the decimals "0#" give a
    // minimum of 1 and a maximum of 2. Without a 0 among the decimals, npos + 1 wraps to a minimum
    // of 0.
    return NumberPicture{.prefix = pattern.substr(0, first),
                         .suffix = pattern.substr(end),
                         .minWholeDigits = static_cast<std::size_t>(std::ranges::count(whole, '0')),
                         .minDecimals = decimals.find_last_of('0') + 1,
                         .maxDecimals = decimals.size(),
                         .isGrouped = whole.find(',') != std::string_view::npos};
}

std::string WholeDigits(std::string digits, const NumberPicture& picture) {
    // Zero loses all its digits here and gets back only what the picture demands, so "#.##" shows
    // 0.5 as ".5".
    digits.erase(0, digits.find_first_not_of('0'));
    digits.insert(0, picture.minWholeDigits - std::min(picture.minWholeDigits, digits.size()), '0');
    // Goes from right to left, so an inserted comma does not shift the positions still to come:
    // 1234567, 1234,567, 1,234,567.
    for (auto position = std::ssize(digits) - 3; picture.isGrouped && position > 0; position -= 3) {
        digits.insert(position, 1, ',');
    }
    return digits;
}

/// A long double holds every 64-bit integer exactly.
std::string Paint(long double number, const NumberPicture& picture) {
    // Rounds once, as a whole number, and then cuts the digits apart. For 1.5 with "0.0#" that is
    // 150, split into "1" and "50", and the optional zero is trimmed to give "1.5".
    const long double scaled = std::round(std::abs(number) * std::pow(10.0L, picture.maxDecimals));
    // The padding to one digit more than the decimals ensures a whole part to split off, even for
    // 0.
    const std::string digits = fmt::format("{:0{}.0f}", scaled, picture.maxDecimals + 1);
    const std::size_t point = digits.size() - picture.maxDecimals;
    std::string decimals = digits.substr(point);
    decimals.resize(std::max(picture.minDecimals, decimals.find_last_not_of('0') + 1));
    // The sign goes before the prefix, and a number that rounds to zero has none: -0.004 with two
    // decimals is 0.00.
    return fmt::format("{}{}{}{}{}{}", number < 0 && scaled != 0 ? "-" : "", picture.prefix,
                       WholeDigits(digits.substr(0, point), picture), decimals.empty() ? "" : ".", decimals,
                       picture.suffix);
}

std::optional<std::string> FillPlaceholder(std::string_view inside, std::span<const FormatArgument> arguments) {
    const std::string_view indexText = inside.substr(0, inside.find(':'));
    const std::optional<std::size_t> index = ParseNumber<std::size_t>(indexText);
    if (!index || *index >= arguments.size()) {
        return std::nullopt;
    }
    return FormatNumber(arguments[*index], inside.substr(std::min(indexText.size() + 1, inside.size())));
}

} // namespace

std::string FormatNumber(const FormatArgument& number, std::string_view pattern) {
    // Letters are tried first, as "N0" would otherwise pass for a picture with the prefix "N".
    std::optional<NumberPicture> picture = pattern.empty() ? std::nullopt : ReadLetterPattern(pattern);
    if (!picture) {
        picture = ReadPicture(pattern);
    }
    return std::visit(
        [&]<class T>(const T& value) {
            if constexpr (std::is_arithmetic_v<T>) {
                if (picture && std::isfinite(value)) {
                    return Paint(value, *picture);
                }
            }
            return fmt::format("{}", value);
        },
        number.value);
}

std::string FormatTextWith(std::string_view format, std::span<const FormatArgument> arguments) {
    std::string text;
    while (!format.empty()) {
        const std::size_t close = format.front() == '{' ? format.find('}') : std::string_view::npos;
        // Doubled braces are checked before placeholders, so "{{0}}" comes out as "{0}" and is not
        // filled.
        if (format.starts_with("{{") || format.starts_with("}}")) {
            text += format.front();
            format.remove_prefix(2);
        } else if (const auto filled = close == std::string_view::npos
                                           ? std::nullopt
                                           : FillPlaceholder(format.substr(1, close - 1), arguments)) {
            // The filled text goes straight to the output and is not scanned again, so braces
            // inside it have no effect.
            text += *filled;
            format.remove_prefix(close + 1);
        } else {
            // Only the brace itself is copied and scanning resumes right behind it, so a later
            // placeholder can still be filled.
            text += format.front();
            format.remove_prefix(1);
        }
    }
    return text;
}

} // namespace pw
