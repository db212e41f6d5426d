/*
 * Puts up a remark with its colour and face when a choice is made or a ram ends, and plays it out
 * again when a driver's card or ShowInteroUIEvent calls for the space. Both handlers take the
 * driver from the hand-over manager's stored car, let FlavourTextManager pick and judge the
 * remark, and end in Show. The animator's current state is what tells MakeWay that a remark is up.
 */
#include "game/patrol/feedback/FlavourTextController.h"

#include "engine/fields/Fields.h"
#include "engine/render/Sprite.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "game/common/GameplayEvents.h"
#include "game/patrol/drivers/HandOverManager.h"
#include "game/patrol/traffic/Car.h"
#include "kit/AnimatorHelper.h"

namespace pw {

namespace {

constexpr std::string_view ANIM_FEEDBACKTEXT_INTRO = "FeedbackText-Intro";
constexpr std::string_view ANIM_FEEDBACKTEXT_OUTRO = "FeedbackText-Outro";

} // namespace

PW_REGISTER(FlavourTextController);

void FlavourTextController::Describe(Fields<FlavourTextController>& fields) {
    fields.Add("text", &FlavourTextController::m_text);
    fields.Add("animHelper", &FlavourTextController::m_animHelper);
    fields.Add("emoji", &FlavourTextController::m_emoji);
    fields.Add("goodEmoji", &FlavourTextController::m_goodEmoji);
    fields.Add("neutralEmoji", &FlavourTextController::m_neutralEmoji);
    fields.Add("badEmoji", &FlavourTextController::m_badEmoji);
    fields.Add("goodColour", &FlavourTextController::m_goodColour);
    fields.Add("neutralColour", &FlavourTextController::m_neutralColour);
    fields.Add("badColour", &FlavourTextController::m_badColour);
}

void FlavourTextController::OnCreate() {
    GameplayEvents::PlayerChoiceEvent.Add(this, &FlavourTextController::OnPlayerChoice);
    GameplayEvents::FinishedRam.Add(this, &FlavourTextController::OnFinishedRam);
    // The event brings a driver that MakeWay has no use for, so the lambda drops it.
    GameplayEvents::ShowDriverInfoEvent.Add(this, [this](const std::shared_ptr<Driver>&) { MakeWay(); });
    GameplayEvents::ShowInteroUIEvent.Add(this, &FlavourTextController::MakeWay);
}

void FlavourTextController::MakeWay() {
    const Ref<CanvasGroup> group = Object().GetComponent<CanvasGroup>();
    // With no CanvasGroup or an alpha of 0 there is nothing to clear. Once the outro has replaced
    // the intro state, a second event doesn't start it again.
    if (group && group->GetAlpha() > 0 && m_animHelper->GetCurrentStateName() == ANIM_FEEDBACKTEXT_INTRO) {
        m_animHelper->Play(ANIM_FEEDBACKTEXT_OUTRO);
    }
}

void FlavourTextController::OnPlayerChoice(PlayerChoice choice, bool /*giveProgression*/, MinigameType type) {
    // Without a stored car there is no driver to remark on, and the display stays as it was.
    if (const Ref<Car> car = HandOverManager::Instance()->StoredCar()) {
        Show(FlavourTextManager::Instance()->GetFlavourText(*car->CarDriver(), choice, type));
    }
}

void FlavourTextController::OnFinishedRam() {
    if (const Ref<Car> car = HandOverManager::Instance()->StoredCar()) {
        Show(FlavourTextManager::Instance()->GetRamFlavourText(*car->CarDriver()));
    }
}

void FlavourTextController::Show(const FlavourTextManager::Remark& remark) {
    const auto category = static_cast<std::size_t>(remark.category);
    m_animHelper->Play(ANIM_FEEDBACKTEXT_INTRO);
    m_text->SetText(remark.text);
    // The category is the index, so CrimeType has to run good 0, neutral 1, bad 2, as both arrays
    // do. A category of 2 takes m_badColour here and m_badEmoji below.
    m_text->SetColor(std::array{m_goodColour, m_neutralColour, m_badColour}[category]);
    m_emoji->SetSprite(std::array{m_goodEmoji, m_neutralEmoji, m_badEmoji}[category]);
}

} // namespace pw
