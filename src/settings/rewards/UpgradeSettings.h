/*
 * Holds the tunable data of one upgrade, split into price, benefit, decay and level cap. Nesting
 * the parts lets names such as initialValue recur without clashing, and the outer struct keeps
 * each part in a Group.
 */
#pragma once

#include "serverobjects/Group.h"
#include "settings/GameSettings.h"

#include <cstdint>
#include <string>

namespace pw {

/// One upgrade: what each of its levels costs and gives.
struct GameSettings::UpgradeSettings : ServerObjectBase {
    struct Cost : ServerObjectBase {
        bool exponential = false;
        bool quadratic = false;
        // A 64-bit whole amount, while the field of the same name in Value is a float and can hold
        // a fraction.
        std::int64_t initialValue = 0;
        float increaseValue = 0.0f;
        // With -1 as the marker for never, 0 stays free as a real count.
        int numberOfUpgradesUnaffordableBeforeFreeOffer = -1; // -1 for never
        std::string videoRewardAdLocation;
        int gamesPlayedThisBootBeforeAdsOffered = 0;
        bool adPersistsWhenIgnored = false;
        int attemptsWhilstAvailableBeforeUpgradeHint = -1; // -1 for never
        bool forceUpgradeOnHint = true;
        int freeUpgradeAfterUpgradingChance = 100; // percent

        void AddMappings(KeyMap& keys) const override;
    };

    struct Value : ServerObjectBase {
        bool exponential = false;
        bool quadratic = false;
        float initialValue = 0.0f;
        float increaseValue = 0.0f;
        // A marker and not a bound, so test for it before clamping: a plain minimum with -1 would
        // turn a benefit of 5 into -1.
        float maxValue = -1.0f; // -1 for no limit
        float decay = 0.0f;

        void AddMappings(KeyMap& keys) const override;
    };

    // Separate from the decay field in Value, with bounds of its own and a switch that starts off.
    struct DecaySettings : ServerObjectBase {
        float minValue = 0.0f;
        float maxValue = 0.0f;
        float decay = 0.0f;
        bool enabled = false;

        void AddMappings(KeyMap& keys) const override;
    };

    struct LevelCapSettings : ServerObjectBase {
        bool isCapped = false;
        bool cappedInternal = false;
        int maxLevel = 0;

        void AddMappings(KeyMap& keys) const override;
    };

    std::string costFormat;
    std::string benefitFormat;
    std::string upgradeName;
    Group<Cost> cost;
    Group<Value> value;
    Group<LevelCapSettings> levelCapSettings;
    // For example, 60000 is one minute. The 64-bit type also holds absences beyond the 24 days or
    // so that a signed 32-bit count of milliseconds can reach.
    std::int64_t minTimeAway = 0; // milliseconds until offline earnings start
    std::int64_t maxTimeAway = 0; // and until they stop growing
    bool freeUpgradeAfterUpgrading = false;
    int order = -1;
    Group<DecaySettings> decaySettings;

    void AddMappings(KeyMap& keys) const override;
};

} // namespace pw
