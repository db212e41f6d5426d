#pragma once

#include "game/minigames/citymap/CityMapManager.h"
#include "game/minigames/citymap/LockedZone.h"

namespace pw {

class DragCamera;

/// The walls of the map's districts: it takes away those already opened, makes openable those that the player's level
/// has reached, shows the camera the next one, and records each district that opens.
class ZoneManager : public CityMapManager<LockedZone> {
public:
    static void Describe(Fields<ZoneManager>& fields);

    /// The order of the last district that the player's level may open; -1 when none.
    static int HighestOpenableOrder();

    void StopTransitionToUnlockZone();
    void TransitionToUnlockZone();
    void OnUnlockFinished(LockedZone& zone);
    const Ref<LockedZone>& NextZone() const { return m_nextZone; }

private:
    void OnStart() override;
    void OnDestroy() override;

    Ref<DragCamera> m_dragCamera;
    std::vector<Ref<LockedZone>> m_zones;
    Ref<LockedZone> m_nextZone;
    bool m_shouldTransitionToUnlockZone = false;
};

} // namespace pw
