#pragma once

#include "engine/resources/Asset.h"
#include "settings/rewards/UpgradeSettings.h"

namespace pw {

// The parts of an upgrade. Each is its group of the settings, which a file can fill in as well.

struct UpgradeCost : GameSettings::UpgradeSettings::Cost {
    static void Describe(Fields<UpgradeCost>& fields);

    /// Of buying the level after this one.
    std::int64_t At(int level) const;

    /// By level, in place of the curve.
    std::vector<float> manualEntry;
};

struct UpgradeValue : GameSettings::UpgradeSettings::Value {
    static void Describe(Fields<UpgradeValue>& fields);

    float At(int level) const;

    /// By level, in place of the curve.
    std::vector<float> manualEntry;
};

/// An internal cap stops the value from growing, but not the player from buying.
struct UpgradeLevelCap : GameSettings::UpgradeSettings::LevelCapSettings {
    static void Describe(Fields<UpgradeLevelCap>& fields);
};

struct UpgradeDecayData : GameSettings::UpgradeSettings::DecaySettings {
    static void Describe(Fields<UpgradeDecayData>& fields);
};

} // namespace pw
