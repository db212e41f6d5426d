#pragma once

#include "engine/ui/pointer/PointerHandlers.h"
#include "game/minigames/citymap/CityElement.h"

namespace pw {

class AnimatorHelper;
class CityLockedItem;
class WorldText;

/// The wall in front of a closed district. It shows the level at which the district opens; once the player has reached
/// it, a tap opens the district, and every closed district before it.
class LockedZone : public CityElement, public IPointerHandler {
public:
    static constexpr std::string_view ANIM_ZONEWALL_UNLOCK = "ZoneWall_Unlock";
    static constexpr std::string_view ANIM_ZONEWALL_IDLE = "ZoneWall_Idle";

    static void Describe(Fields<LockedZone>& fields);

    void ShowUnlockButton();
    void PlayUnlock();
    int GetOrder() const { return m_unlockOrder; }
    void Config(Callback<LockedZone&> onUnlocked) { m_onUnlock = std::move(onUnlocked); }
    bool IsUnlockable() const { return m_unlockable; }
    bool IsUnlocked() const { return m_unlocked; }

    void OnPointerDown(const PointerEvent& event) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void ZoneUnlocked(int order);

    int m_unlockOrder = 0;
    Ref<AnimatorHelper> m_animatorHelper;
    Ref<WorldText> m_level;
    Ref<WorldText> m_unlock;
    std::vector<Ref<CityLockedItem>> m_lockedItems;
    Ref<SceneObject> m_lockedAssets;
    Ref<SceneObject> m_unlockedAssets;
    Callback<LockedZone&> m_onUnlock;
    bool m_unlockable = false;
    bool m_unlocked = false;
};

} // namespace pw
