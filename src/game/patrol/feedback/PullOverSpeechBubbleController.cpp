/*
 * Answers a pull-over request by waking the bubble, filling in the next line of the asked tone and
 * playing the intro that suits it. The bubble is inactive from OnStart until a request comes, so
 * it listens from OnCreate on.
 */
#include "game/patrol/feedback/PullOverSpeechBubbleController.h"

#include "core/Brelvo.h"
#include "engine/fields/Fields.h"
#include "engine/ui/text/TextBase.h"
#include "game/common/GameplayEvents.h"
#include "game/patrol/feedback/FlavourTextManager.h"
#include "kit/AnimatorHelper.h"

namespace pw {

namespace {

constexpr std::string_view ANIM_PULLOVERBUBBLE_INTROPOLITE = "PullOverBubble-IntroPolite";
constexpr std::string_view ANIM_PULLOVERBUBBLE_INTRO = "PullOverBubble-Intro";
constexpr std::string_view ANIM_PULLOVERBUBBLE_INTROANGRIEST = "PullOverBubble-IntroAngriest";

} // namespace

PW_REGISTER(PullOverSpeechBubbleController);

void PullOverSpeechBubbleController::Describe(Fields<PullOverSpeechBubbleController>& fields) {
    fields.Add("textOnScreen", &PullOverSpeechBubbleController::m_textOnScreen);
}

void PullOverSpeechBubbleController::OnCreate() {
    GameplayEvents::ShowPullOverRequestEvent.Add(this, &PullOverSpeechBubbleController::ShowRequest);
}

void PullOverSpeechBubbleController::ShowRequest(PAInstructionSeverity severity) {
    // Indexed by severity, so the order has to stay polite, firm, threatening, the same as the
    // lists in GetRequest.
    constexpr std::array INTROS{ANIM_PULLOVERBUBBLE_INTROPOLITE, ANIM_PULLOVERBUBBLE_INTRO,
                                ANIM_PULLOVERBUBBLE_INTROANGRIEST};
    // The object has to be active before its animator is asked to play.
    Object().SetActive(true);
    // The manager hands over a key, not a text, so it is localised here.
    m_textOnScreen->SetText(Brelvo::GetLocalisedText(FlavourTextManager::Instance()->GetPullOverRequest(severity)));
    GetComponent<AnimatorHelper>()->Play(INTROS.at(static_cast<std::size_t>(severity)));
}

} // namespace pw
