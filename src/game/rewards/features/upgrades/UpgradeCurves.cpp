/*
 * Computes what an upgrade costs and gives at a level, and lists the fields that a file can fill
 * in. Both At methods prefer a manual table to a curve, then an exponential curve to a quadratic
 * one, and fall back to a straight line. Costs end as whole 64-bit coins, while values stay floats
 * and may lose a decay and meet a ceiling.
 */
#include "game/rewards/features/upgrades/UpgradeCurves.h"

#include "base/math/Math.h"
#include "engine/fields/Fields.h"

#include <algorithm>
#include <cmath>

namespace pw {
namespace {

/// A steep curve soon leaves the range of any integer.
std::int64_t WholeCoins(float cost) {
    // Just below 2^63, about 9.22e18, since converting a float beyond the range of the integer is
    // undefined.
    constexpr float LIMIT = 9e18f;
    // NaN has to be caught first because std::clamp would let it through. It arises when an
    // infinite power is multiplied by an initial value of 0. Fractions are cut off, so 149.9
    // becomes 149.
    return static_cast<std::int64_t>(std::isnan(cost) ? LIMIT : std::clamp(cost, -LIMIT, LIMIT));
}

int ManualIndex(const std::vector<float>& entries, int level) {
    // Levels past the table repeat its last entry: with 10, 20 and 50, level 7 gives 50. The table
    // must not be empty, which both callers check first.
    return Clamp(level, 0, static_cast<int>(entries.size()) - 1);
}

} // namespace

void UpgradeCost::Describe(Fields<UpgradeCost>& fields) {
    fields.Add("exponential", &UpgradeCost::exponential);
    fields.Add("quadratic", &UpgradeCost::quadratic);
    fields.Add("initialValue", &UpgradeCost::initialValue);
    fields.Add("increaseValue", &UpgradeCost::increaseValue);
    fields.Add("numberOfUpgradesUnaffordableBeforeFreeOffer",
               &UpgradeCost::numberOfUpgradesUnaffordableBeforeFreeOffer);
    fields.Add("videoRewardAdLocation", &UpgradeCost::videoRewardAdLocation);
    fields.Add("adPersistsWhenIgnored", &UpgradeCost::adPersistsWhenIgnored);
    fields.Add("gamesPlayedThisBootBeforeAdsOffered", &UpgradeCost::gamesPlayedThisBootBeforeAdsOffered);
    fields.Add("attemptsWhilstAvailableBeforeUpgradeHint", &UpgradeCost::attemptsWhilstAvailableBeforeUpgradeHint);
    fields.Add("freeUpgradeAfterUpgradingChance", &UpgradeCost::freeUpgradeAfterUpgradingChance);
    fields.Add("forceUpgradeOnHint", &UpgradeCost::forceUpgradeOnHint);
    fields.Add("manualEntry", &UpgradeCost::manualEntry);
}

std::int64_t UpgradeCost::At(int level) const {
    const auto steps = static_cast<float>(level);
    if (!manualEntry.empty()) {
        return WholeCoins(manualEntry[ManualIndex(manualEntry, level)]);
    }
    // With an initial value of 100 and an increase of 3, level 2 costs 100 * 9 = 900 here, 100 + 3
    // * 4 = 112 on the quadratic curve and 100 + 3 * 2 = 106 on the line.
    if (exponential) {
        return WholeCoins(std::pow(increaseValue, steps) * static_cast<float>(initialValue));
    }
    if (quadratic) {
        return WholeCoins(increaseValue * (steps * steps) + static_cast<float>(initialValue));
    }
    // The line stays in integers and so skips WholeCoins. The increase is rounded before it is
    // multiplied, so 0.4 adds nothing at any level.
    return initialValue + std::int64_t{RoundToInt(increaseValue)} * level;
}

void UpgradeValue::Describe(Fields<UpgradeValue>& fields) {
    fields.Add("exponential", &UpgradeValue::exponential);
    fields.Add("quadratic", &UpgradeValue::quadratic);
    fields.Add("initialValue", &UpgradeValue::initialValue);
    fields.Add("increaseValue", &UpgradeValue::increaseValue);
    fields.Add("maxValue", &UpgradeValue::maxValue);
    fields.Add("decay", &UpgradeValue::decay);
    fields.Add("manualEntry", &UpgradeValue::manualEntry);
}

float UpgradeValue::At(int level) const {
    const int index = manualEntry.empty() ? level : ManualIndex(manualEntry, level);
    const auto steps = static_cast<float>(index);
    float value = 0;
    if (!manualEntry.empty()) {
        value = manualEntry[index];
    } else if (exponential) {
        value = initialValue * std::pow(increaseValue, steps);
    } else {
        value = initialValue + increaseValue * (quadratic ? steps * steps : steps);
    }
    // For a table, steps is the clamped index, so the decay stops growing at the last entry. On a
    // line from 10 with an increase of 2 and a decay of 0.5, level 4 gives 18 - 2 = 16.
    value -= decay * steps;
    // The ceiling applies after the decay, and a maxValue of 0 or less means there is none.
    // Nothing here keeps the value from going below zero.
    return maxValue > 0 ? std::min(value, maxValue) : value;
}

void UpgradeLevelCap::Describe(Fields<UpgradeLevelCap>& fields) {
    fields.Add("isCapped", &UpgradeLevelCap::isCapped);
    fields.Add("cappedInternal", &UpgradeLevelCap::cappedInternal);
    fields.Add("maxLevel", &UpgradeLevelCap::maxLevel);
}

void UpgradeDecayData::Describe(Fields<UpgradeDecayData>& fields) {
    fields.Add("minValue", &UpgradeDecayData::minValue);
    fields.Add("maxValue", &UpgradeDecayData::maxValue);
    fields.Add("enabled", &UpgradeDecayData::enabled);
    fields.Add("decay", &UpgradeDecayData::decay);
}

} // namespace pw
