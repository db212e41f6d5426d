/*
 * Opens an event when a game starts and sends it with a verdict when a stage completes or a story
 * fails. Meanwhile it counts one scanned car for each driver shown, and each send puts that count
 * back to zero.
 */
#include "game/analytics/LevelEndAnalytics.h"

#include "core/Ruzevore.h"
#include "engine/fields/Fields.h"
#include "game/common/GameplayEvents.h"
#include "game/common/LevelFlow.h"
#include "game/common/Tuning.h"
#include "game/common/levels/LevelData.h"
#include "game/patrol/feedback/ResultsFlavourTextManager.h"

namespace pw {

PW_REGISTER(LevelEndAnalytics);

void LevelEndAnalytics::OnCreate() {
    GameplayEvents::GameStarted.Add(this, &LevelEndAnalytics::OnGameStarted);
    GameplayEvents::ShowDriverInfoEvent.Add(this, [this] { ++m_carsScanned; });
    GameplayEvents::StageComplete.Add(this, &LevelEndAnalytics::OnStageComplete);
    GameplayEvents::PoliceStoryFail.Add(this, [this] { Send("failed"); });
}

void LevelEndAnalytics::OnGameStarted() {
    const auto event = m_event.Open();
    event->SetIntParam(0, CurrentLevel());
    event->SetIntParam(3, Ruzevore::GameCore()->ProgressManager()->GetCurrentStage());
    event->SetBoolParam(0, LevelFlow::Get()->IsPoliceStoryLevel());
    // Without level data the client ID is left unset, and the parameters above stand.
    if (const auto level = LevelFlow::Get()->GetLevelData()) {
        event->SetStringParam(1, level->clientID);
    }
}

void LevelEndAnalytics::OnStageComplete() {
    if (LevelFlow::Get()->IsPoliceStoryLevel()) {
        Send("passed");
    } else {
        // The string is passed on as a view. Were the result a temporary, it would still live
        // until this whole statement ends, and so through Send.
        Send(ResultsFlavourTextManager::Instance()->GetFlavourTextStructForResult().analyticsString);
    }
}

void LevelEndAnalytics::Send(std::string_view outcome) {
    const auto event = m_event.Fetch();
    event->SetIntParam(1, m_event.Duration());
    event->SetIntParam(2, m_carsScanned);
    event->SetStringParam(0, outcome);
    m_event.Send();
    // Follows the use of the count above; OnGameStarted does not clear it.
    Reset();
}

} // namespace pw
