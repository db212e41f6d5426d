#pragma once

#include "game/rewards/features/upgrades/UpgradeCurves.h"

namespace pw {

/// What one upgrade is called, costs and gives, from a file or from the settings.
struct UpgradeData : Asset {
    static void Describe(Fields<UpgradeData>& fields);
    static std::shared_ptr<UpgradeData> From(const GameSettings::UpgradeSettings& settings);

    std::int64_t GetCost(int level) const { return cost.At(level); }
    /// `capped` applies an internal level cap.
    float GetValue(int level, bool capped) const;
    bool IsAtLevelCap(int level) const {
        return levelCap.isCapped && !levelCap.cappedInternal && level >= levelCap.maxLevel;
    }

    std::string costFormat = "${0}";
    std::string benefitFormat = "{0}s";
    std::string name = "override me";
    UpgradeCost cost;
    UpgradeValue value;
    UpgradeLevelCap levelCap;
    UpgradeDecayData decayData;
    bool freeUpgradeAfterUpgrading = false;
    /// Of its button among its siblings; negative to leave it where it is.
    int order = -1;
};

} // namespace pw
