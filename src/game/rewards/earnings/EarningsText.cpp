/*
 * Turns reward numbers into text for the earnings widgets, either through a localised format or as
 * plain digits.
 */
#include "game/rewards/earnings/EarningsText.h"

#include "base/text/Format.h"
#include "core/Brelvo.h"
#include "core/localisation/LocalisationKeys.h"
#include "engine/ui/graphics/Text.h"

namespace pw::EarningsText {

// The bare form has no digit grouping: 12000 gives "12000".
std::string Format(const std::string& key, std::int64_t number) {
    return key.empty() ? std::to_string(number) : Brelvo::GetLocalisedText(key, number);
}

std::string Coins(std::int64_t coins) {
    return FormatNumber(coins, Brelvo::GetLocalisedText(LocalisationKeys::Generic_MoneyFormat));
}

void WriteMultipliers(std::span<const Ref<Text>> labels, std::span<const int> multipliers, const std::string& key) {
    // Stops at the shorter of the two lists, so three labels with five multipliers show the first
    // three. Unset labels are passed over without shifting the rest.
    for (std::size_t index = 0; index < std::min(labels.size(), multipliers.size()); ++index) {
        if (labels[index]) {
            labels[index]->SetText(Format(key, multipliers[index]));
        }
    }
}

} // namespace pw::EarningsText
