/*
 * Runs the card that shows a driver's portrait, plate and crimes. Two game events drive it: one
 * fills and opens the card through ShowPanel, which calls SetText for each line, and the other
 * closes it through ClosePanel when the player's choice ends the talk. Other code can also show,
 * hide or slide the card directly. Two flags keep the closing and the slide from being played
 * twice for one showing.
 */
#include "game/patrol/feedback/DriverInfoController.h"

#include "core/Brelvo.h"
#include "engine/fields/Fields.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Template.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "game/common/GameplayEvents.h"
#include "game/common/Tuning.h"
#include "game/patrol/drivers/CharacterController.h"
#include "game/patrol/drivers/CharacterManager.h"
#include "game/patrol/drivers/Driver.h"
#include "game/patrol/drivers/FigureLook.h"
#include "kit/AnimatorHelper.h"
#include "settings/flow/UISettings.h"

namespace pw {

namespace {

constexpr std::string_view ANIM_DRIVERINFO_INTRO = "DriverInfo-Intro";
constexpr std::string_view ANIM_DRIVERINFO_OUTRO = "DriverInfo-Outro";
constexpr std::string_view ANIM_DRIVERINFO_IDLELEFT = "DriverInfo-IdleLeft";
constexpr std::string_view ANIM_DRIVERINFO_MOVERIGHT = "DriverInfo-MoveRight";

} // namespace

PW_REGISTER(DriverInfoController);

void DriverInfoController::Describe(Fields<DriverInfoController>& fields) {
    fields.Add("onScreenText", &DriverInfoController::m_onScreenText);
    fields.Add("backgrounds", &DriverInfoController::m_backgrounds);
    fields.Add("charactersImage", &DriverInfoController::m_charactersImage);
    fields.Add("goodColor", &DriverInfoController::m_goodColor);
    fields.Add("normalColor", &DriverInfoController::m_normalColor);
    fields.Add("badColor", &DriverInfoController::m_badColor);
    fields.Add("neutralColor", &DriverInfoController::m_neutralColor);
    fields.Add("animatorHelper", &DriverInfoController::m_animatorHelper);
    fields.Add("marks", &DriverInfoController::m_marks);
    fields.Add("markSprites", &DriverInfoController::m_markSprites);
    fields.Add("plainMarkSprites", &DriverInfoController::m_plainMarkSprites);
    fields.Add("numberPlate", &DriverInfoController::m_numberPlate);
}

void DriverInfoController::OnCreate() {
    // Subscribed before the card turns itself off, since it is this event that turns it on again.
    GameplayEvents::ShowDriverInfoEvent.Add(this, &DriverInfoController::OnDriverShown);
    GameplayEvents::UIButtonPressEvent.Add(this, &DriverInfoController::OnButtonPressed);
    HideLines();
    Object().SetActive(false);
}

void DriverInfoController::OnDriverShown(const std::shared_ptr<Driver>& driver) {
    // ShowPanel only switches lines on, so the last driver's must go first: after three crimes, a
    // driver with one would otherwise still show two old lines. For a robber the lines are cleared
    // but the card is not opened.
    HideLines();
    if (!driver->Is(DriverData::SpecialDrivers::ROBBER)) {
        ShowPanel(*driver);
    }
}

void DriverInfoController::OnButtonPressed(PlayerChoice choice, MinigameType /*type*/) {
    // Other choices leave the card as it is.
    if (choice == PlayerChoice::LET_GO || choice == PlayerChoice::PA || choice == PlayerChoice::RAM) {
        ClosePanel();
    }
}

void DriverInfoController::ShowPanel(const Driver& driver) {
    Object().SetActive(true);
    m_charactersImage->SetSprite(CharacterManager::Instance()->MugShotOf(driver.Look()));
    if (m_numberPlate) {
        m_numberPlate->SetText(driver.numberPlate);
    }
    // Every line is filled in before the first frame of the entrance, so that the card arrives whole.
    for (std::size_t line = 0; line < std::min(driver.crimes.size(), m_onScreenText.size()); ++line) {
        SetText(line, driver.crimes[line]);
    }
    m_animatorHelper->Play(ANIM_DRIVERINFO_INTRO);
    // Lets the next ClosePanel act; without it the card would ignore the closing buttons.
    m_isOpen = true;
}

void DriverInfoController::SetText(std::size_t line, const Crime& crime) const {
    constexpr int PARTIAL_NEUTRAL_BUTTONS = 1;
    // The order must follow the numbers of CrimeType, which index both this array and the mark
    // sprites. A severity outside either makes at() throw.
    const std::array bySeverity{m_goodColor, m_normalColor, m_badColor};
    // Only a setting below 1 colours the lines by severity; from 1 up, each gets the neutral
    // colour and the plain marks.
    const bool isCoded = RemoteTuning().uiSettings->infoColourCoding < PARTIAL_NEUTRAL_BUTTONS;
    const auto severity = static_cast<std::size_t>(crime.crimeType);
    // There must be a background for every text line, whereas marks may be fewer, and lines
    // without one go without.
    Image& background = *m_backgrounds.at(line);
    background.Object().SetActive(true);
    background.SetColor(isCoded ? bySeverity.at(severity) : m_neutralColor);
    if (line < m_marks.size()) {
        const std::vector<std::shared_ptr<Sprite>>& marks = isCoded ? m_markSprites : m_plainMarkSprites;
        m_marks[line]->SetSprite(marks.at(severity));
    }
    m_onScreenText[line]->SetText(Brelvo::GetLocalisedText(crime.crimeDescriptionKey));
}

void DriverInfoController::ClosePanel() {
    // The flag is read and cleared in one step, so a second closing choice does not restart the
    // exit animation.
    if (std::exchange(m_isOpen, false)) {
        // The object is switched off in the callback rather than here, where it would vanish
        // before its exit was seen.
        m_animatorHelper->Play(ANIM_DRIVERINFO_OUTRO, {this, [this] { Object().SetActive(false); }});
        // Lets the card slide right again the next time it is shown.
        m_hasMovedRight = false;
    }
}

void DriverInfoController::ForceShowDriverInfo(const Driver& driver) {
    ShowPanel(driver);
    // Must follow ShowPanel, which asks for the entrance: the idle pose is requested last so that
    // it takes over. Robbers are not filtered out on this path.
    m_animatorHelper->Play(ANIM_DRIVERINFO_IDLELEFT);
}

void DriverInfoController::Hide() {
    // Plays the exit alone: unlike ClosePanel, it neither switches the object off nor clears the
    // flags.
    m_animatorHelper->Play(ANIM_DRIVERINFO_OUTRO);
}

void DriverInfoController::MoveToRight() {
    // Repeated calls do nothing until ClosePanel clears the flag.
    if (!std::exchange(m_hasMovedRight, true)) {
        m_animatorHelper->Play(ANIM_DRIVERINFO_MOVERIGHT);
    }
}

void DriverInfoController::HideLines() {
    for (const Ref<Image>& background : m_backgrounds) {
        background->Object().SetActive(false);
    }
}

} // namespace pw
