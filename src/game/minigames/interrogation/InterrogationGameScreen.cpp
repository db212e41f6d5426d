/*
 * Drives the interrogation's UI: the driver's card, the spoken line, the decision buttons and the
 * bribe offer. Nothing is asked until ShowInteroUIEvent arrives; ShowQuestion then either scales
 * in the buttons or opens the offer, which leads to the buttons if it is refused. Every decision,
 * a taken bribe included, goes through Decide, which sends a single UIButtonPressEvent. This
 * screen listens to that event itself to clear its widgets, while InterrogationMinigame plays the
 * choice out.
 */
#include "game/minigames/interrogation/InterrogationGameScreen.h"

#include "base/math/Random.h"
#include "core/AdLocations.h"
#include "core/Brelvo.h"
#include "engine/fields/Fields.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "game/common/GameplayEvents.h"
#include "game/common/Tuning.h"
#include "game/common/audio/AudioPlayer.h"
#include "game/minigames/interrogation/SpeechBubbleController.h"
#include "game/patrol/drivers/CharacterController.h"
#include "game/patrol/drivers/Driver.h"
#include "game/patrol/drivers/HandOverManager.h"
#include "game/patrol/feedback/DriverInfoController.h"
#include "game/patrol/traffic/Car.h"
#include "game/rewards/coins/SimpleBank.h"
#include "kit/AnimatorHelper.h"
#include "kit/tween/CoroutineUtils.h"
#include "kit/widgets/ButtonGroupController.h"

namespace pw {

namespace {

constexpr int NORMAL_BUTTON_COLOURS = 0;
constexpr const char* CONTEXT = "bribe_reward";
constexpr float LET_GO_DELAY = 0.5f;
constexpr float MONEY_DELAY = 1;
constexpr std::string_view ANIM_CLAIMIN = "ClaimIn";
constexpr int MULTIPLIER = 5;

} // namespace

PW_REGISTER(InterrogationGameScreen);

void InterrogationGameScreen::Describe(Fields<InterrogationGameScreen>& fields) {
    fields.Inherit<GameScreen>();
    fields.Add("buttonGroup", &InterrogationGameScreen::m_buttonGroup);
    fields.Add("driverInfoController", &InterrogationGameScreen::m_driverInfoController);
    fields.Add("speechBubble", &InterrogationGameScreen::m_speechBubble);
    fields.Add("bribeButton", &InterrogationGameScreen::m_bribeButton);
    fields.Add("noThanksButton", &InterrogationGameScreen::m_noThanksButton);
    fields.Add("bribeCopsCrime", &InterrogationGameScreen::m_bribeCopsCrime);
    fields.Add("bribePanel", &InterrogationGameScreen::m_bribePanel);
    fields.Add("textToChange", &InterrogationGameScreen::m_textToChange);
    fields.Add("imageToChange", &InterrogationGameScreen::m_imageToChange);
    fields.Add("moneyParticles", &InterrogationGameScreen::m_moneyParticles);
    fields.Add("coinBank", &InterrogationGameScreen::m_coinBank);
    fields.Add("bribeMoneyText", &InterrogationGameScreen::m_bribeMoneyText);
    fields.Action("SendLetGoButtonPress", &InterrogationGameScreen::SendLetGoButtonPress);
    fields.Action("SendTicketButtonPress", &InterrogationGameScreen::SendTicketButtonPress);
    fields.Action("SendArrestButtonPress", &InterrogationGameScreen::SendArrestButtonPress);
    fields.Action("TakeBribe", &InterrogationGameScreen::TakeBribe);
    fields.Action("RejectBribe", &InterrogationGameScreen::RejectBribe);
}

// With base earnings of 50, a modifier of 2.5 and level index 2, the earnings are floor(2.5 * 3 +
// 50) = 57. Ten times that is 570, or 5.7 steps, which rounds up to 6 steps and gives 600. The
// clamp turns a negative result into 0 and keeps a huge one within the range of int before the
// cast.
int InterrogationGameScreen::BribeAmount(int baseEarnings, float earningsModifier, int level) {
    constexpr double STEP = 100;
    constexpr double LARGEST = 2e9; // whatever earnings are served
    const double earnings =
        std::floor(earningsModifier * (static_cast<float>(level) + 1) + static_cast<float>(baseEarnings));
    return static_cast<int>(Clamp(std::ceil(earnings * MULTIPLIER * 2 / STEP) * STEP, 0, LARGEST));
}

void InterrogationGameScreen::OnCreate() {
    GameplayEvents::UIButtonPressEvent.Add(this, &InterrogationGameScreen::OnButtonPressed);
    GameplayEvents::ShowInteroUIEvent.Add(this, &InterrogationGameScreen::ShowQuestion);
}

void InterrogationGameScreen::OnStart() {
    m_bribePanel->SetActive(false);
    // A car with its driver must have been stored before this screen starts; ShowQuestion and
    // Figure rely on m_driver.
    m_driver = HandOverManager::Instance()->StoredCar()->CarDriver();
    m_driverInfoController->ForceShowDriverInfo(*m_driver);
}

void InterrogationGameScreen::ShowQuestion() {
    m_bribePanel->SetActive(m_driver->willBribe);
    m_bribeButton->SetActive(m_driver->willBribe);
    // The decision buttons are not brought in during an offer; RejectBribe does that.
    if (m_driver->willBribe) {
        OfferBribe();
    } else {
        m_buttonGroup->ScaleOnScreen();
        Say(m_driver->driverReaction.crimeDescriptionKey);
    }
}

void InterrogationGameScreen::OfferBribe() {
    const auto& earnings = *RemoteTuning().earningsSettings;
    // The amount is fixed here, so the text shown and the later payment in UpdateMoney agree.
    m_bribeMoney = BribeAmount(earnings.baseEarnings, earnings.earningsModifier, CurrentLevel());
    m_bribeMoneyText->SetText(FormatNumber(m_bribeMoney, Brelvo::GetLocalisedText("Generic.MoneyFormat")));
    m_coinBank->SetActive(true);
    Figure().PlayBribe({this, [this] { Figure().PlayBribeIdle(); }});
    SayOneOf(LocalTuning().bribeText);

    // Milliseconds become seconds: a setting of 3000 waits 3 seconds before ShowNoThanks.
    const float wait = static_cast<float>(RemoteTuning().bribeSettings->noThanksWaitMilliseconds) / 1000;
    StartRoutine(CoroutineUtils::Delay(wait, {this, &InterrogationGameScreen::ShowNoThanks}));
}

void InterrogationGameScreen::ShowNoThanks() {
    m_noThanksButton->Object().SetActive(true);
    m_noThanksButton->Play(ANIM_CLAIMIN);
}

void InterrogationGameScreen::CloseOffer() {
    m_bribePanel->SetActive(false);
    m_bribeButton->SetActive(false);
    m_noThanksButton->Object().SetActive(false);
}

void InterrogationGameScreen::TakeBribe() {
    Brelvo::ShowRewardAd(AdLocations::RewardLocations::TAKE_BRIBE, {this, &InterrogationGameScreen::OnRewardSuccess});
}

/// A watched video pays, even if "no thanks" was tapped in the moment before or after it.
void InterrogationGameScreen::OnRewardSuccess() {
    // The flag lets the reward be paid once per screen, however often the callback runs.
    if (!std::exchange(m_hasTakenBribe, true)) {
        CloseOffer();
        // RejectBribe hides the bank, and the reward may arrive after it.
        m_coinBank->SetActive(true);
        AudioPlayer::Play(AudioPlayer::Sounds::INTERROGATION_ACCEPT_BRIBE);
        m_moneyParticles->SetActive(true);
        // The money is added 1 second from now and the BRIBE decision follows 0.5 seconds later,
        // so the screen is not cleared before the payment.
        StartRoutine(CoroutineUtils::Delay(MONEY_DELAY, {this, &InterrogationGameScreen::UpdateMoney}));
    }
}

void InterrogationGameScreen::UpdateMoney() {
    SimpleBank::Instance()->AddMoney(m_bribeMoney, CONTEXT, "collect");
    // If the player has decided in the meantime, Decide drops this choice: the money stays and the
    // earlier decision stands.
    StartRoutine(CoroutineUtils::Delay(LET_GO_DELAY, {this, &InterrogationGameScreen::SendBribeButtonPress}));
}

void InterrogationGameScreen::RejectBribe() {
    CloseOffer();
    SayOneOf(LocalTuning().rejectedBribeText);
    m_buttonGroup->ScaleOnScreen();
    AddBribeToRecord();
    m_coinBank->SetActive(false);
    Figure().PlayBribeRejected();
}

void InterrogationGameScreen::AddBribeToRecord() {
    m_imageToChange->Object().SetActive(true); // a short record leaves this line hidden
    m_textToChange->SetText(Brelvo::GetLocalisedText(m_bribeCopsCrime.crimeDescriptionKey));
    // Any other colour coding leaves the background of the line as it is.
    if (RemoteTuning().uiSettings->infoColourCoding == NORMAL_BUTTON_COLOURS) {
        m_imageToChange->SetColor(m_driverInfoController->BadColor());
    }
}

void InterrogationGameScreen::SendLetGoButtonPress() {
    // Checked before Decide sets the flag, so a second tap on the shrinking button plays no sound.
    if (!m_hasDecided) {
        AudioPlayer::Play(AudioPlayer::Sounds::PATROL_LET_GO);
    }
    Decide(PlayerChoice::LET_GO);
}

void InterrogationGameScreen::Decide(PlayerChoice choice) {
    // The first choice sets the flag; later ones, from a button or from a delayed bribe payment,
    // send nothing.
    if (!std::exchange(m_hasDecided, true)) {
        GameplayEvents::SendUIButtonPressEvent(choice, MinigameType::INTERROGATION);
    }
}

void InterrogationGameScreen::OnButtonPressed() {
    m_driverInfoController->Hide();
    m_buttonGroup->ScaleOffScreen();
    m_speechBubble->HideText();
}

void InterrogationGameScreen::Say(std::string_view key) {
    m_speechBubble->ShowText(Brelvo::GetLocalisedText(key));
}

void InterrogationGameScreen::SayOneOf(const std::vector<std::string>& keys) {
    // With an empty list nothing new is said, and Pick is not asked to choose from nothing.
    if (!keys.empty()) {
        Say(Random::Pick(keys));
    }
}

// Usable only after OnStart has set m_driver, and it needs the character that
// InterrogationMinigame::Config has the car spawn.
CharacterController& InterrogationGameScreen::Figure() const {
    return *m_driver->carModel->Character();
}

} // namespace pw
