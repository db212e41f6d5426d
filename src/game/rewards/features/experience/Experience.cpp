/*
 * Turns points into levels by comparing m_currentXP with the current level's target in the table.
 * With accumulative XP the targets are totals since the start; otherwise each target is paid from
 * the points when its level is left.
 */
#include "game/rewards/features/experience/Experience.h"

#include "engine/fields/Fields.h"

#include <climits>

namespace pw {

PW_REGISTER(ExpData);
PW_REGISTER(Experience);

void ExpData::Level::Describe(Fields<Level>& fields) {
    fields.Add("nextLevelXP", &Level::nextLevelXP);
    fields.Add("reward", &Level::reward);
}

void ExpData::Describe(Fields<ExpData>& fields) {
    fields.Add("levelData", &ExpData::levelData);
}

void Experience::Describe(Fields<Experience>& fields) {
    fields.Add("xpData", &Experience::m_xpData);
    fields.Add("accumulativeXP", &Experience::m_accumulativeXP);
}

void Experience::OnCreate() {
    if (!m_initialized) {
        Init(0, 0);
    }
}

void Experience::Init(int level, int currentXP) {
    m_initialized = true;
    // The lower bound is applied last, so that an empty table gives level 0 and not -1.
    m_level = std::max(std::min(level, MaxLevel() - 1), 0);
    m_currentXP = currentXP;
}

bool Experience::GiveXP(int xp) {
    if (IsComplete()) {
        return false;
    }
    // The sum is made in 64 bits and clamped, because an int could overflow.
    m_currentXP = static_cast<int>(Clamp(std::int64_t{m_currentXP} + xp, INT_MIN, INT_MAX));
    if (m_currentXP < TargetOf(m_level)) {
        return false;
    }
    // The last level has nothing after it: its target still returns true, but the level and the
    // points stay.
    if (!IsComplete()) {
        m_currentXP -= m_accumulativeXP ? 0 : TargetOf(m_level);
        ++m_level;
    }
    return true;
}

float Experience::CurrentXPNormalized() const {
    if (IsComplete()) {
        return 1;
    }
    // With accumulative targets of 100 and 250, 130 points at level 1 are (130 - 100) / 150 = 0.2.
    const auto start = static_cast<float>(m_accumulativeXP ? TargetOf(m_level - 1) : 0);
    const float width = static_cast<float>(TargetOf(m_level)) - start;
    return width == 0 ? 1 : (static_cast<float>(m_currentXP) - start) / width;
}

} // namespace pw
