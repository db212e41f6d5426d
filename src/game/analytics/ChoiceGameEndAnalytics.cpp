/*
 * Reports how the decision of a story stage ended. The start of the stage opens the event with the
 * level and the stage; the decision adds the taser offer, its use, the result and the duration,
 * then sends it. The current stage is read again at the decision, to look up what that stage
 * offered.
 */
#include "game/analytics/ChoiceGameEndAnalytics.h"

#include "core/Ruzevore.h"
#include "engine/fields/Fields.h"
#include "game/common/GameplayEvents.h"
#include "game/common/LevelFlow.h"
#include "game/common/Tuning.h"
#include "game/common/levels/PoliceStoryLevelData.h"
#include "settings/flow/PoliceStorySettings.h"

namespace pw {

namespace {

/// Whether the decision of the stage being played offered the taser.
bool OffersTaser(int stage) {
    const auto story = LevelFlow::Exist() ? LevelFlow::Get()->GetLevelData<PoliceStoryLevelData>() : nullptr;
    // A negative stage becomes a huge unsigned index, -1 the largest there is, so the one bounds
    // check below rejects it along with a stage past the end of the list.
    const auto index = static_cast<std::size_t>(stage);
    // The order matters: the null and range tests guard the indexing after them. The stage's own
    // data and the remote setting must both allow the taser.
    return story && index < story->decisionsList.size() && story->decisionsList[index].taserEnabled &&
           RemoteTuning().policeStorySettings->offerTaser;
}

} // namespace

PW_REGISTER(ChoiceGameEndAnalytics);

void ChoiceGameEndAnalytics::OnCreate() {
    GameplayEvents::PoliceStoryStageStarted.Add(this, &ChoiceGameEndAnalytics::OnStageStarted);
    GameplayEvents::PoliceStoryDecisionAnalytics.Add(this, &ChoiceGameEndAnalytics::OnDecision);
}

// Mirrors OnCreate pair by pair; a handler added there needs its removal here.
void ChoiceGameEndAnalytics::OnDestroy() {
    GameplayEvents::PoliceStoryStageStarted.Remove(this, &ChoiceGameEndAnalytics::OnStageStarted);
    GameplayEvents::PoliceStoryDecisionAnalytics.Remove(this, &ChoiceGameEndAnalytics::OnDecision);
}

void ChoiceGameEndAnalytics::OnStageStarted() {
    const auto event = m_event.Open();
    event->SetIntParam(0, CurrentLevel());
    event->SetIntParam(1, Ruzevore::GameCore()->ProgressManager()->GetCurrentStage());
}

void ChoiceGameEndAnalytics::OnDecision(Stage::StagePassStates state) {
    using enum Stage::StagePassStates;
    // Other states return before the event is touched, so it stays as OnStageStarted left it.
    if (state != NEXT_STAGE && state != FAIL && state != TASER) {
        return;
    }
    const auto event = m_event.Fetch();
    const int stage = Ruzevore::GameCore()->ProgressManager()->GetCurrentStage();
    event->SetStringParam(0, OffersTaser(stage) ? "taser" : "no_option");
    event->SetStringParam(1, state == TASER ? "taser_used" : "no_taser");
    // Using the taser counts as a success: TASER reports "taser_used" with "success", FAIL reports
    // "no_taser" with "fail".
    event->SetStringParam(2, state == FAIL ? "fail" : "success");
    event->SetIntParam(2, m_event.Duration());
    m_event.Send();
}

} // namespace pw
