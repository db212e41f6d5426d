/*
 * Runs the wall of a closed district from its level label to its opening. Two paths lead to
 * PlayUnlock: a tap, once ShowUnlockButton has allowed it, and the zone event of this or a later
 * district, which needs no such leave. PlayUnlock sends that event itself, so one opening spreads
 * to the closed districts before it, and a flag ends the chain.
 */
#include "game/minigames/citymap/LockedZone.h"

#include "core/Brelvo.h"
#include "engine/fields/Fields.h"
#include "engine/input/Input.h"
#include "engine/ui/Ui.h"
#include "engine/ui/text/WorldText.h"
#include "game/common/GameplayEvents.h"
#include "game/common/Tuning.h"
#include "game/minigames/citymap/CityLockedItem.h"
#include "game/minigames/citymap/CityMapSounds.h"
#include "kit/AnimatorHelper.h"
#include "settings/flow/CityMapSettings.h"

namespace pw {

PW_REGISTER(LockedZone);

void LockedZone::Describe(Fields<LockedZone>& fields) {
    fields.Inherit<CityElement>();
    fields.Add("unlockOrder", &LockedZone::m_unlockOrder);
    fields.Add("animatorHelper", &LockedZone::m_animatorHelper);
    fields.Add("level", &LockedZone::m_level);
    fields.Add("unlock", &LockedZone::m_unlock);
    fields.Add("lockedItems", &LockedZone::m_lockedItems);
    fields.Add("lockedAssets", &LockedZone::m_lockedAssets);
    fields.Add("unlockedAssets", &LockedZone::m_unlockedAssets);
}

void LockedZone::OnEnable() {
    GameplayEvents::ZoneUnlocked.Add(this, &LockedZone::ZoneUnlocked);
}

void LockedZone::OnDisable() {
    GameplayEvents::ZoneUnlocked.Remove(this, &LockedZone::ZoneUnlocked);
    for (const Ref<CityLockedItem>& item : m_lockedItems) {
        if (item) {
            item->SetAsUnlocked();
        }
    }
}

void LockedZone::OnStart() {
    Size = 1;
    const std::vector<int>& levels = RemoteTuning().cityMapSettings->territoryUnlocksAtLevelX;
    // The order is the place in the list: with levels 3, 6 and 10, order 2 shows level 10.
    const auto index = static_cast<std::size_t>(m_unlockOrder);
    // A wall that the settings give no level to stays closed, and names none.
    m_level->SetText(m_unlockOrder >= 0 && index < levels.size()
                         ? Brelvo::GetLocalisedText("ProgressBar.Level", levels[index])
                         : std::string());
    m_unlock->SetText(Brelvo::GetLocalisedText("CityMap.Unlock"));
    m_animatorHelper->Play(ANIM_ZONEWALL_IDLE);
}

void LockedZone::ShowUnlockButton() {
    m_unlockable = true;
    m_lockedAssets->SetActive(false);
    m_unlockedAssets->SetActive(true);
}

void LockedZone::OnPointerDown(const PointerEvent& /*event*/) {
    // A tap on the interface in front of the wall must not open it.
    if (m_unlockable && !Ui::IsOver(Input::GetPointer().position, Layer("UI"))) {
        PlayUnlock();
    }
}

void LockedZone::ZoneUnlocked(int order) {
    if (order >= m_unlockOrder) {
        PlayUnlock();
    }
}

void LockedZone::PlayUnlock() {
    // Set before the event goes out, because this wall hears its own event too. Opening order 3
    // reaches closed orders 1 and 2; each gets past this point once, and later events stop here.
    if (std::exchange(m_unlocked, true)) {
        return;
    }
    CityMapSounds::Play(CityMapSounds::ZONE_UNLOCK);
    // The callback from Config waits for the end of the animation, while IsUnlocked is already
    // true at its start.
    m_animatorHelper->Play(ANIM_ZONEWALL_UNLOCK, {this, [this] { m_onUnlock(*this); }});
    for (const Ref<CityLockedItem>& item : m_lockedItems) {
        if (item) {
            item->Unlock();
        }
    }
    GameplayEvents::SendZoneUnlockedEvent(m_unlockOrder);
}

} // namespace pw
