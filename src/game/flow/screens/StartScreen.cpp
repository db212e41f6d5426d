/*
 * Sets up the start screen over two frames and then sends the player on to the patrol, the shop or
 * the city map. It registers itself with its OffsetControl, whose touch start arrives in
 * ControlStart and starts the game. Starting the game and opening the map both ask CheckCanPlay
 * first.
 */
#include "game/flow/screens/StartScreen.h"

#include "core/Brelvo.h"
#include "engine/fields/Fields.h"
#include "game/common/Tuning.h"
#include "game/common/audio/AudioPlayer.h"
#include "game/common/screens/GameScreenManager.h"
#include "game/common/screens/PopUpFadeTransition.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelManager.h"
#include "game/rewards/shop/ObjectCustomisationManager.h"

namespace pw {

PW_REGISTER(StartScreen);

void StartScreen::Describe(Fields<StartScreen>& fields) {
    fields.Inherit<Screen>();
    fields.Add("upgradeButton", &StartScreen::m_upgradeButton);
    fields.Add("pathwardenElements", &StartScreen::m_pathwardenElements);
    fields.Add("policeStoryElements", &StartScreen::m_policeStoryElements);
    fields.Action("UpgradeButtonPressed", &StartScreen::UpgradeButtonPressed);
    fields.Action("OnCityMapPressed", &StartScreen::OnCityMapPressed);
}

void StartScreen::OnCreate() {
    Screen::OnCreate();
    Brelvo::EnableBannerAds(true);
    Brelvo::ShowRateUs();
    StartRoutine(SetUpNextFrame());
}

Routine StartScreen::SetUpNextFrame() {
    // The setup below runs a frame after creation, so a touch cannot start the game through this
    // screen before then.
    co_await NextFrame();
    GetComponent<OffsetControl>()->RegisterControllable(this);
    TryShowUpgradeButton();
    const bool isStory = LevelManager::Instance()->IsPoliceStoryLevel();
    m_pathwardenElements->SetActive(!isStory);
    m_policeStoryElements->SetActive(isStory);
}

void StartScreen::TryShowUpgradeButton() {
    // Level 0 is the player's first, so the shop is offered from the second level on.
    m_upgradeButton->SetActive(CurrentLevel() != 0);
}

void StartScreen::ControlStart() {
    if (Brelvo::CheckCanPlay()) {
        GameManager::Instance()->StartGame();
    }
}

void StartScreen::UpgradeButtonPressed() {
    AudioPlayer::Play(AudioPlayer::Sounds::MENU_NEUTRAL_CHOICE);
    ObjectCustomisationManager::ShowObjectCustomisation(
        [] { GameScreenManager::ReplaceScreen(GameScreenManager::ScreenID::START_SCREEN); });
}

void StartScreen::OnCityMapPressed() {
    if (Brelvo::CheckCanPlay() && LevelManager::CanPlay(LevelManager::CITY_MAP)) {
        // The screen is swapped and the map loaded inside the fade's callback, not at the press.
        // This lambda captures nothing either, since the swap replaces the very screen that was
        // pressed.
        PopUpFadeTransition::Fade([] {
            GameScreenManager::ReplaceScreen(GameScreenManager::ScreenID::CITY_MAP_SCREEN);
            GameManager::Instance()->LoadCityMapMinigame();
        });
    }
}

} // namespace pw
