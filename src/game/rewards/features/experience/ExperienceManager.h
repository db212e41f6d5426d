#pragma once

#include "base/Event.h"
#include "core/scene/MonoSingleton.h"
#include "game/rewards/features/experience/Experience.h"

namespace pw {

/// The player's experience: it announces, and may save, what happens to the Experience on its object.
class ExperienceManager : public MonoSingleton<ExperienceManager> {
public:
    /// The way through the current level.
    static inline StaticEvent<float> XPChanged;
    /// The new level and its reward.
    static inline StaticEvent<int, int> LevelUp;

    static void Describe(Fields<ExperienceManager>& fields);

    void GiveXP(int xp);

    int Level() const { return m_xp->Level(); }
    int CurrentXP() const { return m_xp->CurrentXP(); }
    int MaxLevel() const { return m_xp->MaxLevel(); }
    float CurrentXPNormalized() const { return m_xp->CurrentXPNormalized(); }

private:
    void Init() override;

    bool m_saveBetweenBoots = false;
    Ref<Experience> m_xp;
};

} // namespace pw
