/*
 * Passes gifts of XP to the Experience component on the same object, then saves and announces the
 * result.
 */
#include "game/rewards/features/experience/ExperienceManager.h"

#include "core/Brelvo.h"
#include "core/save/BucketGameplaySubmodule.h"
#include "engine/fields/Fields.h"

namespace pw {

PW_REGISTER(ExperienceManager);

void ExperienceManager::Describe(Fields<ExperienceManager>& fields) {
    fields.Add("saveBetweenBoots", &ExperienceManager::m_saveBetweenBoots);
}

void ExperienceManager::Init() {
    m_xp = GetComponent<Experience>();
    if (m_saveBetweenBoots) {
        // The stored level goes through Experience::Init, which clamps it to the table.
        m_xp->Init(Brelvo::GetInt(BucketGameplaySubmodule::CURRENT_LEVEL),
                   Brelvo::GetInt(BucketGameplaySubmodule::CURRENT_XP));
    }
}

void ExperienceManager::GiveXP(int xp) {
    const bool hasLevelledUp = m_xp->GiveXP(xp);
    if (m_saveBetweenBoots) {
        Brelvo::SetInt(BucketGameplaySubmodule::CURRENT_LEVEL, Level());
        Brelvo::SetInt(BucketGameplaySubmodule::CURRENT_XP, CurrentXP());
    }
    // Meeting the last level's target also raises this, with the level unchanged. LevelUp comes
    // before XPChanged, so a listener can reset its bar for the new level before the progress
    // arrives.
    if (hasLevelledUp) {
        LevelUp.Raise(Level(), m_xp->GetReward(Level()));
    }
    XPChanged.Raise(CurrentXPNormalized());
}

} // namespace pw
