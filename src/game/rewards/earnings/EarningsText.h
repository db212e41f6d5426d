#pragma once

#include "base/Ref.h"

#include <cstdint>
#include <span>
#include <string>

namespace pw {

class Text;

/// What the reward widgets have in common in writing their numbers.
namespace EarningsText {

/// The number in the localised format with this key; with an empty key, the bare number.
std::string Format(const std::string& key, std::int64_t number);
/// A sum of coins with its digits grouped as the coin counter groups them.
std::string Coins(std::int64_t coins);
/// Labels beyond the multipliers keep their text.
void WriteMultipliers(std::span<const Ref<Text>> labels, std::span<const int> multipliers, const std::string& key);

} // namespace EarningsText

/// The reward widgets drop the fraction of a second from the delays in the settings.
constexpr float WholeSeconds(std::int64_t milliseconds) {
    const std::int64_t seconds = milliseconds / 1000;
    return static_cast<float>(seconds);
}

} // namespace pw
