/*
 * Registers one upgrade as a tree: the outer struct holds names, formats and timing, while its
 * cost, value, level cap and decay are nested structs held through Group. Each nested struct has
 * its own AddMappings for its own fields, so a key such as maxValue or decay can recur at
 * different depths. A new field needs both a member in the header and a line in the matching
 * method here.
 */
#include "settings/rewards/UpgradeSettings.h"

#include "serverobjects/KeyMap.h"

namespace pw {

void GameSettings::UpgradeSettings::Cost::AddMappings(KeyMap& keys) const {
    // The two curve flags are separate bools, so the data can express both or neither as well as
    // one of them.
    keys.Add("exponential", &Cost::exponential);
    keys.Add("quadratic", &Cost::quadratic);
    keys.Add("initialValue", &Cost::initialValue);
    keys.Add("increaseValue", &Cost::increaseValue);
    keys.Add("numberOfUpgradesUnaffordableBeforeFreeOffer", &Cost::numberOfUpgradesUnaffordableBeforeFreeOffer);
    keys.Add("videoRewardAdLocation", &Cost::videoRewardAdLocation);
    keys.Add("gamesPlayedThisBootBeforeAdsOffered", &Cost::gamesPlayedThisBootBeforeAdsOffered);
    keys.Add("adPersistsWhenIgnored", &Cost::adPersistsWhenIgnored);
    keys.Add("attemptsWhilstAvailableBeforeUpgradeHint", &Cost::attemptsWhilstAvailableBeforeUpgradeHint);
    keys.Add("forceUpgradeOnHint", &Cost::forceUpgradeOnHint);
    // A whole percentage, so a quarter is 25 and not 0.25. The outer struct has a separate bool
    // with a similar name, freeUpgradeAfterUpgrading.
    keys.Add("freeUpgradeAfterUpgradingChance", &Cost::freeUpgradeAfterUpgradingChance);
}

void GameSettings::UpgradeSettings::Value::AddMappings(KeyMap& keys) const {
    keys.Add("exponential", &Value::exponential);
    keys.Add("quadratic", &Value::quadratic);
    keys.Add("initialValue", &Value::initialValue);
    keys.Add("increaseValue", &Value::increaseValue);
    // The upgrade's own ceiling, where -1 means none. DecaySettings registers a different
    // maxValue, which starts at 0.
    keys.Add("maxValue", &Value::maxValue);
    keys.Add("decay", &Value::decay);
}

void GameSettings::UpgradeSettings::DecaySettings::AddMappings(KeyMap& keys) const {
    keys.Add("minValue", &DecaySettings::minValue);
    keys.Add("maxValue", &DecaySettings::maxValue);
    keys.Add("decay", &DecaySettings::decay);
    keys.Add("enabled", &DecaySettings::enabled);
}

void GameSettings::UpgradeSettings::LevelCapSettings::AddMappings(KeyMap& keys) const {
    keys.Add("isCapped", &LevelCapSettings::isCapped);
    keys.Add("cappedInternal", &LevelCapSettings::cappedInternal);
    keys.Add("maxLevel", &LevelCapSettings::maxLevel);
}

void GameSettings::UpgradeSettings::AddMappings(KeyMap& keys) const {
    keys.Add("costFormat", &UpgradeSettings::costFormat);
    keys.Add("benefitFormat", &UpgradeSettings::benefitFormat);
    keys.Add("upgradeName", &UpgradeSettings::upgradeName);
    keys.Add("cost", &UpgradeSettings::cost);
    keys.Add("value", &UpgradeSettings::value);
    keys.Add("levelCapSettings", &UpgradeSettings::levelCapSettings);
    keys.Add("minTimeAway", &UpgradeSettings::minTimeAway);
    keys.Add("maxTimeAway", &UpgradeSettings::maxTimeAway);
    keys.Add("freeUpgradeAfterUpgrading", &UpgradeSettings::freeUpgradeAfterUpgrading);
    keys.Add("order", &UpgradeSettings::order);
    keys.Add("decaySettings", &UpgradeSettings::decaySettings);
}

} // namespace pw
