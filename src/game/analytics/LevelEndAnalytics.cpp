#include "game/analytics/LevelEndAnalytics.h"

#include "core/Ruzevore.h"
#include "engine/fields/Fields.h"
#include "game/flow/GameplayEvents.h"
#include "game/flow/LevelManager.h"
#include "game/flow/Tuning.h"
#include "game/flow/levels/LevelData.h"
#include "game/flow/progress/ResultsFlavourTextManager.h"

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
    event->SetBoolParam(0, LevelManager::Instance()->IsPoliceStoryLevel());
    if (const auto level = LevelManager::Instance()->GetLevelData()) {
        event->SetStringParam(1, level->clientID);
    }
}

void LevelEndAnalytics::OnStageComplete() {
    if (LevelManager::Instance()->IsPoliceStoryLevel()) {
        Send("passed");
    } else {
        Send(ResultsFlavourTextManager::Instance()->GetFlavourTextStructForResult().analyticsString);
    }
}

void LevelEndAnalytics::Send(std::string_view outcome) {
    const auto event = m_event.Fetch();
    event->SetIntParam(1, m_event.Duration());
    event->SetIntParam(2, m_carsScanned);
    event->SetStringParam(0, outcome);
    m_event.Send();
    Reset();
}

} // namespace pw
