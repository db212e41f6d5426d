/*
 * Decides at creation whether the city map button is shown and whether its tutorial runs, and at
 * start whether it carries a badge. The tutorial's state goes into the static FtueActive, which
 * ForceUpgrades reads in its own OnStart to hold back its nudge.
 */
#include "game/flow/screens/CityMapButton.h"

#include "core/Brelvo.h"
#include "engine/fields/Fields.h"
#include "engine/ui/Canvas.h"
#include "game/common/Tuning.h"
#include "game/common/save/GameBuckets.h"
#include "game/flow/LevelManager.h"
#include "game/minigames/citymap/MoneyManager.h"
#include "settings/flow/CityMapSettings.h"

namespace pw {

PW_REGISTER(CityMapButton);

void CityMapButton::Describe(Fields<CityMapButton>& fields) {
    fields.Add("notificationIcon", &CityMapButton::m_notificationIcon);
    fields.Add("blackOut", &CityMapButton::m_blackOut);
    fields.Add("ftueHand", &CityMapButton::m_ftueHand);
}

bool CityMapButton::IsOffered() {
    const CityMapSettings& map = *RemoteTuning().cityMapSettings;
    // CurrentLevel counts from 0 and the setting from 1: a value of 5 shows the button once
    // CurrentLevel is 4.
    return map.cityMetagameButton && CurrentLevel() + 1 >= map.buttonAppearsOnLevel &&
           !LevelManager::Instance()->IsPoliceStoryLevel() && !map.cityMetagameIntegration;
}

void CityMapButton::OnCreate() {
    Object().SetActive(IsOffered());
    m_blackOut->SetActive(false);
    // The flag below is static and outlives the button, so it is cleared here before SetupFTUE may
    // set it again.
    m_ftueHand->SetActive(false);
    *FtueActive = false;
    SetupFTUE();
}

void CityMapButton::SetupFTUE() {
    // A hidden button is not taught: the dimming would cover the screen with nothing to press.
    if (!RemoteTuning().cityMapSettings->cityMetagameTutorial || !IsOffered()) {
        return;
    }
    const int level = CurrentLevel();
    const int lastShown = Brelvo::GetInt(BucketGameplay::MAP_FTUE_LAST_SHOWN, 0);
    // With nothing saved, the first clause shows it at level 1, where the interval alone would
    // wait for level 2. Shown at 1, it skips 2 and returns at 3.
    if ((level == 1 && lastShown == 0) || level - lastShown >= SHOW_FTUE_EVERY_X) {
        m_blackOut->SetActive(true);
        m_ftueHand->SetActive(true);
        *FtueActive = true;
        Brelvo::SetInt(BucketGameplay::MAP_FTUE_LAST_SHOWN, level);
        LiftAboveDimming();
    }
}

void CityMapButton::LiftAboveDimming() {
    // A canvas of its own lets the button sort apart from its parent, above the dimming.
    Ref<Canvas> canvas = GetComponent<Canvas>();
    if (!canvas) {
        canvas = Object().AddComponent<Canvas>();
    }
    canvas->SetSorting("PopUpSettings");
}

void CityMapButton::OnStart() {
    SetupNotification();
}

void CityMapButton::SetupNotification() {
    const std::vector<int>& levels = RemoteTuning().cityMapSettings->territoryUnlocksAtLevelX;
    const auto next = static_cast<std::size_t>(Brelvo::GetInt(BucketGameplay::LAST_AREA_UNLOCKED, 0) + 1);
    const bool cash = MoneyManager::GetCashAvailable() > 0;
    // The size is checked before the index, because once the last district is open next lies past
    // the end. Waiting cash can still light the badge then.
    const bool openable = next < levels.size() && CurrentLevel() + 1 >= levels[next];
    m_notificationIcon->SetActive(openable || cash);
}

} // namespace pw
