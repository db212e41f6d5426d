/*
 * Compares two numbers at start: the highest zone order that the player's level allows and the
 * last order saved as opened. Zones up to the saved order go back at once, and those between the
 * two get their unlock button. If the level allows more than is saved, the camera travels to the
 * next zone once the city transition has finished. Each finished unlock comes back through
 * OnUnlockFinished, which raises the saved order.
 */
#include "game/minigames/citymap/ZoneManager.h"

#include "core/Brelvo.h"
#include "game/common/GameplayEvents.h"
#include "game/common/Tuning.h"
#include "game/common/save/GameBuckets.h"
#include "game/minigames/citymap/DragCamera.h"
#include "settings/flow/CityMapSettings.h"

namespace pw {

PW_REGISTER(ZoneManager);

void ZoneManager::Describe(Fields<ZoneManager>& fields) {
    fields.Inherit<CityMapManager<LockedZone>>();
    fields.Add("dragCamera", &ZoneManager::m_dragCamera);
    fields.Add("zones", &ZoneManager::m_zones);
}

int ZoneManager::HighestOpenableOrder() {
    const std::vector<int>& levels = RemoteTuning().cityMapSettings->territoryUnlocksAtLevelX;
    int order = -1;
    for (int index = 0; index < static_cast<int>(levels.size()); ++index) {
        // The loop runs on after a match, so the last entry reached wins. With levels {3, 6, 10}
        // and CurrentLevel() at 6, 7 is compared and the result is 1.
        if (CurrentLevel() + 1 >= levels[static_cast<std::size_t>(index)]) {
            order = index;
        }
    }
    return order;
}

void ZoneManager::OnStart() {
    const int order = HighestOpenableOrder();
    const int opened = Brelvo::GetInt(BucketGameplay::LAST_AREA_UNLOCKED, -1);
    m_nextZone = m_zones.empty() ? nullptr : m_zones.front();
    for (const Ref<LockedZone>& zone : m_zones) {
        if (!zone) {
            continue;
        }
        zone->Config({this, &ZoneManager::OnUnlockFinished});
        AddElement(*zone);
        // With 0 saved and order 2, zone 0 is returned, zones 1 and 2 get buttons, and zone 2
        // becomes the next zone.
        if (opened >= zone->GetOrder()) {
            ReturnElement(*zone);
        } else if (order >= zone->GetOrder()) {
            zone->ShowUnlockButton();
        }
        if (zone->GetOrder() == order) {
            m_nextZone = zone;
        }
    }
    if (opened < order) {
        m_shouldTransitionToUnlockZone = true;
        GameplayEvents::CityTransitionFinished.Add(this, &ZoneManager::TransitionToUnlockZone);
    }
}

void ZoneManager::OnDestroy() {
    GameplayEvents::CityTransitionFinished.Remove(this, &ZoneManager::TransitionToUnlockZone);
}

void ZoneManager::StopTransitionToUnlockZone() {
    GameplayEvents::CityTransitionFinished.Remove(this, &ZoneManager::TransitionToUnlockZone);
}

void ZoneManager::TransitionToUnlockZone() {
    // Unsubscribes before anything else, so one start moves the camera at most once for this
    // event.
    GameplayEvents::CityTransitionFinished.Remove(this, &ZoneManager::TransitionToUnlockZone);
    if (!m_shouldTransitionToUnlockZone || !m_nextZone || !m_dragCamera) {
        return;
    }
    // Dragging stays off during the move, and the callback handed to the lerp gives it back.
    m_dragCamera->EnableUserMovement(false);
    m_dragCamera->LerpToWorldPos(m_nextZone->Object().Position(),
                                 {this, [this] { m_dragCamera->EnableUserMovement(true); }}, true);
}

void ZoneManager::OnUnlockFinished(LockedZone& zone) {
    ReturnElement(zone);
    // Against what is saved now, not at the start: walls that finish together leave the highest order.
    if (Brelvo::GetInt(BucketGameplay::LAST_AREA_UNLOCKED, -1) < zone.GetOrder()) {
        Brelvo::SetInt(BucketGameplay::LAST_AREA_UNLOCKED, zone.GetOrder());
        Brelvo::Save();
    }
    // Sent after the save, so a listener that reads the saved order finds this zone counted.
    GameplayEvents::SendZoneUnlockFinishedEvent();
}

} // namespace pw
