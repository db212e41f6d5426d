#pragma once

#include "engine/resources/Asset.h"
#include "engine/scene/Component.h"

namespace pw {

/// The table of player levels.
struct ExpData : Asset {
    struct Level {
        static void Describe(Fields<Level>& fields);

        /// What it takes to leave this level.
        int nextLevelXP = 0;
        int reward = 0;
    };

    static void Describe(Fields<ExpData>& fields);

    std::vector<Level> levelData;
};

/// Experience points, and the level that they have reached in a table.
class Experience : public Component {
public:
    static void Describe(Fields<Experience>& fields);

    /// A level beyond the table is its last.
    void Init(int level, int currentXP);
    /// True when it met the level's target. One gift meets one target at most; past the last, gifts are ignored.
    bool GiveXP(int xp);
    /// That of the current level, whichever is asked for.
    int GetReward(int /*level*/) const { return m_xpData->levelData.at(m_level).reward; }

    int Level() const { return m_level; }
    int CurrentXP() const { return m_currentXP; }
    /// The number of levels.
    int MaxLevel() const { return static_cast<int>(m_xpData->levelData.size()); }
    /// The way through the current level, from 0 to 1; more while a large gift has levels left to pay for.
    float CurrentXPNormalized() const;

private:
    void OnCreate() override;

    int TargetOf(int level) const { return level < 0 ? 0 : m_xpData->levelData.at(level).nextLevelXP; }
    bool IsComplete() const {
        return MaxLevel() == 0 || (m_level == MaxLevel() - 1 && m_currentXP >= TargetOf(m_level));
    }

    std::shared_ptr<ExpData> m_xpData;
    /// Without this, each level starts from what the one before left over.
    bool m_accumulativeXP = true;

    bool m_initialized = false;
    int m_level = 0;
    int m_currentXP = 0;
};

} // namespace pw
