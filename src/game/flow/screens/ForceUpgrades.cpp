/*
 * Hides the shop nudge at creation and shows it at start if an item is affordable, the level is
 * not a police story one, and enough levels have passed since the shop was last open. Showing it
 * does not move the saved level, so it returns on later starts until that level is updated.
 */
#include "game/flow/screens/ForceUpgrades.h"

#include "core/Brelvo.h"
#include "engine/fields/Fields.h"
#include "engine/ui/Canvas.h"
#include "game/common/Tuning.h"
#include "game/common/save/GameBuckets.h"
#include "game/flow/LevelManager.h"
#include "game/flow/screens/CityMapButton.h"
#include "game/rewards/shop/ObjectCustomisationManager.h"

namespace pw {

PW_REGISTER(ForceUpgrades);

void ForceUpgrades::Describe(Fields<ForceUpgrades>& fields) {
    fields.Add("upgradeButton", &ForceUpgrades::m_upgradeButton);
    fields.Add("ftue", &ForceUpgrades::m_ftue);
    fields.Add("hand", &ForceUpgrades::m_hand);
    fields.Add("nudgeEnabled", &ForceUpgrades::m_nudgeEnabled);
}

void ForceUpgrades::OnCreate() {
    ShowNudge(false);
    if (!m_nudgeEnabled) {
        Object().SetActive(false);
    }
}

void ForceUpgrades::OnStart() {
    if (!ObjectCustomisationManager::Instance()->CanAffordAnyItem(false) ||
        LevelManager::Instance()->IsPoliceStoryLevel()) {
        return;
    }
    const int interval = RemoteTuning().uiSettings->forceUpgradeShopEveryX;
    // With an interval of 5 and the shop last open at level 3, the nudge falls due at level 8.
    if (CurrentLevel() - Brelvo::GetInt(BucketGameplay::LAST_LEVEL_UPGRADES_WAS_OPEN) < interval) {
        return;
    }
    if (*CityMapButton::FtueActive) {
        // One tutorial at a time: this one falls due again with the next level.
        Brelvo::SetInt(BucketGameplay::LAST_LEVEL_UPGRADES_WAS_OPEN, CurrentLevel() - interval + 1);
        // At level 8 with an interval of 5, the line above stores 4: the difference is 4 now and 5
        // at level 9.
        Brelvo::Save();
        return;
    }
    ShowNudge(true);
    m_upgradeButton->GetOrAddComponent<Canvas>()->SetSorting("PopUpSettings");
}

void ForceUpgrades::ShowNudge(bool show) {
    m_ftue->SetActive(show);
    m_hand->SetActive(show);
}

} // namespace pw
