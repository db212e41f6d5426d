/*
 * Runs the player's choices around one flag, m_isDeciding. OnDriverShown raises it and picks the
 * buttons that suit the driver. While it is up, the let-go, loudspeaker and ram presses go out as
 * events, and OnButtonPressed hears those same events and updates the screen. HideChoices lowers
 * the flag, and so does starting a chase. A separate counter, m_requestCount, decides how
 * HandlePARequest answers each request to pull over. Both chase buttons report running out of time
 * to ChaseButtonTimeOut, which lets the car go.
 */
#include "game/patrol/hud/PatrolGameScreen.h"

#include "core/AdLocations.h"
#include "core/Brelvo.h"
#include "engine/fields/Fields.h"
#include "game/common/GameFlow.h"
#include "game/common/GameplayEvents.h"
#include "game/common/LevelFlow.h"
#include "game/common/Tuning.h"
#include "game/common/audio/AudioPlayer.h"
#include "game/common/screens/GameScreenManager.h"
#include "game/patrol/drivers/Driver.h"
#include "game/patrol/hud/ChaseButton.h"
#include "game/patrol/hud/LockInputController.h"
#include "game/rewards/shop/ObjectCustomisationManager.h"
#include "kit/AnimatorHelper.h"
#include "kit/widgets/ButtonGroupController.h"
#include "settings/GameSettingsEvents.h"
#include "settings/flow/UISettings.h"

namespace pw {

namespace {

using Sound = AudioPlayer::Sounds;

// Used for the ram button after each ram, and for the pull-over lock on the second and third
// requests.
constexpr float TIME_LOCKTIME = 2;
// Compared before counting: the first three requests raise the count to 3, so the fourth and later
// ones meet this value and lock the input with no time given.
constexpr int LAST_REQUEST = 3;

constexpr std::string_view ANIM_PA_BOUNCE = "PA-Bounce";
constexpr std::string_view ANIM_PA_DEACTIVATED = "PA-Deactivated";
constexpr std::string_view ANIM_SHOW = "Show";
constexpr std::string_view ANIM_HIDE = "Hide";

} // namespace

PW_REGISTER(PatrolGameScreen);

void PatrolGameScreen::Describe(Fields<PatrolGameScreen>& fields) {
    fields.Inherit<GameScreen>();
    fields.Add("ramButton", &PatrolGameScreen::m_ramButton);
    fields.Add("letGoButton", &PatrolGameScreen::m_letGoButton);
    fields.Add("chaseButton", &PatrolGameScreen::m_chaseButton);
    fields.Add("robberButton", &PatrolGameScreen::m_robberButton);
    fields.Add("vipButton", &PatrolGameScreen::m_vipButton);
    fields.Add("PAButton", &PatrolGameScreen::m_PAButton);
    fields.Add("PullOverButton", &PatrolGameScreen::m_PullOverButton);
    fields.Add("accelerator", &PatrolGameScreen::m_accelerator);
    fields.Add("PullOverLockInput", &PatrolGameScreen::m_PullOverLockInput);
    fields.Add("ramLockInput", &PatrolGameScreen::m_ramLockInput);
    fields.Add("buttons", &PatrolGameScreen::m_buttons);
    fields.Add("paButtonAnimatorHelper", &PatrolGameScreen::m_paButtonAnimatorHelper);
    fields.Add("animatorHelper", &PatrolGameScreen::m_animatorHelper);
    fields.Add("upgradeButton", &PatrolGameScreen::m_upgradeButton);
    fields.Add("topUI", &PatrolGameScreen::m_topUI);
    fields.Action("SendLetGoButtonPress", &PatrolGameScreen::SendLetGoButtonPress);
    fields.Action("SendPAButtonPress", &PatrolGameScreen::SendPAButtonPress);
    fields.Action("SendRamButtonPress", &PatrolGameScreen::SendRamButtonPress);
    fields.Action("OnStartChasePressed", &PatrolGameScreen::OnStartChasePressed);
    fields.Action("OnStartRobberPressed", &PatrolGameScreen::OnStartRobberPressed);
    fields.Action("UpgradeButtonPressed", &PatrolGameScreen::UpgradeButtonPressed);
}

void PatrolGameScreen::OnCreate() {
    GameScreen::OnCreate();
    GameplayEvents::ShowDriverInfoEvent.Add(this, &PatrolGameScreen::OnDriverShown);
    GameplayEvents::UIButtonPressEvent.Add(this, &PatrolGameScreen::OnButtonPressed);
    GameplayEvents::DriverCompiling.Add(this, &PatrolGameScreen::HideChoices);
    GameplayEvents::HidePlayerChoiceUI.Add(this, &PatrolGameScreen::HideChoices);
    // HideChoices leaves the count alone, so it is cleared here and on LET_GO; otherwise the next
    // car would start part of the way through its requests.
    GameplayEvents::MinigameComplete.Add(this, [this] { m_requestCount = 0; });
    GameplayEvents::ToggleUpgradeButtons.Add(this, &PatrolGameScreen::ToggleUpgradeButtons);
    GameplayEvents::VIPReady.Add(this, [this] { ShowVIPButton(true); });
    GameplayEvents::VIPNoThanks.Add(this, &PatrolGameScreen::OnVIPNoThanks);
    GameplayEvents::ChaseFailed.Add(this, &PatrolGameScreen::ChaseButtonTimeOut);
    GameSettingsEvents::GameSettingsUpdated.Add(this, &PatrolGameScreen::TryShowButtons);
}

// The chase buttons are hidden until ResetButtons offers one of them, and both share one time-out
// handler. TryShowButtons comes last, as it sets the rest from the current level and game state.
void PatrolGameScreen::OnStart() {
    for (ChaseButton* button : {m_chaseButton, m_robberButton}) {
        button->Object().SetActive(false);
        button->Config({this, &PatrolGameScreen::ChaseButtonTimeOut});
    }
    ShowVIPButton(false);
    TryShowButtons();
}

// The flag is not lowered here but in HideChoices, when OnButtonPressed answers the event.
// ChaseButtonTimeOut also calls this, so a time-out takes the same path as a press.
void PatrolGameScreen::SendLetGoButtonPress() {
    if (m_isDeciding) {
        AudioPlayer::Play(Sound::PATROL_LET_GO);
        GameplayEvents::SendUIButtonPressEvent(PlayerChoice::LET_GO, MinigameType::PATROL);
    }
}

// The flag stays up after a request, so the player can ask again, ram or let go; the locks set in
// OnButtonPressed and HandlePARequest hold back repeated presses.
void PatrolGameScreen::SendPAButtonPress() {
    if (m_isDeciding) {
        GameplayEvents::SendUIButtonPressEvent(PlayerChoice::PA, MinigameType::PATROL);
    }
}

void PatrolGameScreen::SendRamButtonPress() {
    if (m_isDeciding) {
        GameplayEvents::SendUIButtonPressEvent(PlayerChoice::RAM, MinigameType::PATROL);
    }
}

void PatrolGameScreen::OnStartChasePressed() {
    // Reading and lowering the flag in one step lets a second tap fall through without loading the
    // chase twice.
    if (std::exchange(m_isDeciding, false)) {
        AudioPlayer::Play(Sound::MENU_CORRECT_CHOICE);
        m_chaseButton->Object().SetActive(false);
        GameFlow::Get()->LoadChaseMiniGame(false);
    }
}

void PatrolGameScreen::OnStartRobberPressed() {
    if (!m_isDeciding) {
        return;
    }
    AudioPlayer::Play(Sound::MENU_CORRECT_CHOICE);
    // The flag stays up while the advert runs and is tested again in the callback. If the choice
    // has closed in the meantime, no chase is loaded; otherwise the exchange lets only the first
    // callback load it.
    Brelvo::ShowRewardAd(AdLocations::RewardLocations::BANK_ROBBER, {this, [this] {
                                                                         if (std::exchange(m_isDeciding, false)) {
                                                                             m_robberButton->Object().SetActive(false);
                                                                             GameFlow::Get()->LoadChaseMiniGame(true);
                                                                         }
                                                                     }});
}

void PatrolGameScreen::UpgradeButtonPressed() {
    if (m_isDeciding) {
        return; // the screen that follows the shop would know nothing of the locked car
    }
    AudioPlayer::Play(Sound::MENU_NEUTRAL_CHOICE);
    // The forced pace is set before the shop opens and lifted in the callback, before the patrol
    // screen is put up anew. Leaving out the second call would keep the pace forced.
    GameplayEvents::SendForceCarsToSameSpeed(true, LocalTuning().defaultPlayerSpeed);
    ObjectCustomisationManager::ShowObjectCustomisation([] {
        GameplayEvents::SendForceCarsToSameSpeed(false, 0);
        GameScreenManager::ReplaceScreen(GameScreenManager::ScreenID::PATROLMINIGAMESCREEN);
    });
}

void PatrolGameScreen::OnDriverShown(const std::shared_ptr<Driver>& driver) {
    const bool isRobber = driver->Is(DriverData::SpecialDrivers::ROBBER);
    m_isDeciding = true;
    m_accelerator->SetActive(false);
    m_buttons->ScaleOnScreen();
    // A robber is never also passed as a chase driver, so at most one of the two arguments is
    // true.
    ResetButtons(!isRobber && WillBePursued(driver->specialDriver), isRobber);
}

// Sets up one of three layouts. With neither argument true, the pull-over, ram and let-go buttons
// show; a chase driver leaves only the chase button of these, and a robber brings up the robber
// button and clears the top bar, upgrade and VIP buttons. The loudspeaker button always starts
// hidden, because HandlePARequest swaps it in after the first request.
void PatrolGameScreen::ResetButtons(bool chaseDriver, bool robberDriver) {
    m_PullOverLockInput->Config();
    m_ramLockInput->Config();
    m_PAButton->SetActive(false);
    for (SceneObject* button : {m_PullOverButton, m_ramButton, m_letGoButton}) {
        button->SetActive(!chaseDriver && !robberDriver);
    }
    if (robberDriver) {
        m_topUI->SetActive(false);
        m_upgradeButton->SetActive(false);
        m_robberButton->Object().SetActive(true);
        m_robberButton->SetRobber(true);
        ShowVIPButton(false);
        AudioPlayer::Play(Sound::PURSUIT_BANK_ROBBER_RADIO);
    } else {
        m_chaseButton->Object().SetActive(chaseDriver);
        m_chaseButton->SetRobber(false);
    }
}

// Hears the events this screen sends itself as well as those from elsewhere. Only LET_GO closes
// the choices here; after PA or RAM the car is still waiting for a decision.
void PatrolGameScreen::OnButtonPressed(PlayerChoice choice, MinigameType /*type*/) {
    if (choice == PlayerChoice::LET_GO) {
        m_requestCount = 0;
        HideChoices();
        m_accelerator->SetActive(true);
    } else if (choice == PlayerChoice::PA) {
        HandlePARequest();
    } else if (choice == PlayerChoice::RAM) {
        m_ramLockInput->LockInput(TIME_LOCKTIME);
    }
}

// Works through the requests for one car. With the count at 0, the first swaps the pull-over
// button for the loudspeaker one and bounces it; the second and third lock the input for
// TIME_LOCKTIME; from the fourth on it is locked without a time and shown as deactivated.
void PatrolGameScreen::HandlePARequest() {
    if (m_requestCount == LAST_REQUEST) {
        m_PullOverLockInput->LockInput();
        // The count is not raised in this branch, so it stays at LAST_REQUEST and later requests
        // end up here too.
        m_paButtonAnimatorHelper->Play(ANIM_PA_DEACTIVATED);
    } else if (m_requestCount++ > 0) {
        m_PullOverLockInput->LockInput(TIME_LOCKTIME);
    } else {
        m_PAButton->SetActive(true);
        m_PullOverButton->SetActive(false);
        m_paButtonAnimatorHelper->Play(ANIM_PA_BOUNCE);
    }
}

// The flag must be up before SendLetGoButtonPress, which does nothing otherwise. TryShowButtons
// runs last so that it has the final say: it can hide the accelerator that LET_GO brought back,
// and the top bar on a VIP level.
void PatrolGameScreen::ChaseButtonTimeOut() {
    AudioPlayer::Play(Sound::MENU_INCORRECT_CHOICE);
    m_topUI->SetActive(true);
    m_isDeciding = true; // a robber can also get away before having been offered
    SendLetGoButtonPress();
    TryShowButtons();
}

// The flag drops before the buttons start to shrink, so presses during the animation are ignored.
void PatrolGameScreen::HideChoices() {
    m_isDeciding = false;
    m_buttons->ScaleOffScreen();
}

// Runs at the start, after a chase time-out and whenever the settings are updated, since the
// remote tuning it reads may have changed. The upgrade button needs all three conditions and so
// never shows on level 0. The top bar is only ever hidden here; showing it is left to the callers
// and to OnVIPNoThanks.
void PatrolGameScreen::TryShowButtons() {
    const bool canInteract = GameFlow::Get()->CanUserInteract();
    m_upgradeButton->SetActive(canInteract && CurrentLevel() != 0 &&
                               RemoteTuning().uiSettings->showUpgradeButtonDuringGameplay);
    m_accelerator->SetActive(canInteract);
    if (LevelFlow::Get()->IsVIPLevel()) {
        m_topUI->SetActive(false);
    }
}

void PatrolGameScreen::ToggleUpgradeButtons(bool show) {
    m_animatorHelper->Play(show ? ANIM_SHOW : ANIM_HIDE, {}, 0, true);
}

// Brings back the top bar that TryShowButtons hid for a VIP level, and shows the other two
// whatever its conditions would say.
void PatrolGameScreen::OnVIPNoThanks() {
    for (SceneObject* part : {m_topUI, m_upgradeButton, m_accelerator}) {
        part->SetActive(true);
    }
}

void PatrolGameScreen::ShowVIPButton(bool show) {
    // The VIP button is optional, unlike the other parts, which are used without a check.
    if (m_vipButton) {
        m_vipButton->SetActive(show);
    }
}

} // namespace pw
