#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <utility>

/// The names of a scoped enum's members, read from the compiler. It sees the values 0 to 63.
namespace pw {
namespace detail {

template <auto VALUE>
consteval std::string_view MemberName() {
    std::string_view name = __PRETTY_FUNCTION__;
    name.remove_suffix(1);
    name.remove_prefix(name.find_last_of(":) ") + 1);
    const bool isBareNumber = name.front() >= '0' && name.front() <= '9';
    return isBareNumber ? std::string_view() : name;
}

template <class Enum, int... VALUES>
consteval auto MemberNames(std::integer_sequence<int, VALUES...>) {
    return std::array{MemberName<static_cast<Enum>(VALUES)>()...};
}

} // namespace detail

/// Indexed by value; empty where no member has that value.
template <class Enum>
inline constexpr auto ENUM_NAMES = detail::MemberNames<Enum>(std::make_integer_sequence<int, 64>());

template <class Enum>
constexpr std::string_view EnumName(Enum value) {
    const auto index = static_cast<std::size_t>(value);
    return index < ENUM_NAMES<Enum>.size() ? ENUM_NAMES<Enum>[index] : std::string_view();
}

template <class Enum>
constexpr std::optional<Enum> ParseEnum(std::string_view name) {
    for (std::size_t index = 0; index < ENUM_NAMES<Enum>.size() && !name.empty(); ++index) {
        if (ENUM_NAMES<Enum>[index] == name) {
            return static_cast<Enum>(index);
        }
    }
    return std::nullopt;
}

} // namespace pw
