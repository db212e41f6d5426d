/*
 * Builds up one analytics event over a level in three steps, joined by m_key. The start of play
 * adds the event with the level and the current cosmetic, SetMoneyEarned adds the money and the
 * time, and LevelComplete adds the button and closes it. The last two are scene actions, and the
 * money has to be set before the close to be part of the event.
 */
#include "game/flow/results/LevelCompleteAnalytics.h"

#include "core/Ruzevore.h"
#include "core/analytics/GenericEvent.h"
#include "engine/fields/Fields.h"
#include "engine/scene/Time.h"
#include "game/common/GameplayEvents.h"
#include "game/common/Tuning.h"
#include "game/rewards/cosmetics/CosmeticManager.h"

namespace pw {

PW_REGISTER(LevelCompleteAnalytics);

void LevelCompleteAnalytics::Describe(Fields<LevelCompleteAnalytics>& fields) {
    fields.Action("SetMoneyEarned", &LevelCompleteAnalytics::SetMoneyEarned);
    fields.Action("LevelComplete", &LevelCompleteAnalytics::LevelComplete);
}

void LevelCompleteAnalytics::OnCreate() {
    GameplayEvents::GameStarted.Add(this, &LevelCompleteAnalytics::OnGameStarted);
}

void LevelCompleteAnalytics::OnGameStarted() {
    m_startTime = Time::Now();
    GenericEvent event;
    event.SetEventName(EVENT_NAME);
    event.SetIntParam(0, CurrentLevel());
    event.SetStringParam(1, CosmeticManager::Instance()->GetClientIDOfCurrentCosmetic());
    m_key = Ruzevore::Analytics()->AddEventWithKey(std::move(event));
}

void LevelCompleteAnalytics::SetMoneyEarned(float moneyGained) {
    const auto event = Ruzevore::Analytics()->GetOrJoinEventWithKey<GenericEvent>(m_key);
    event->SetEventName(EVENT_NAME);
    event->SetIntParam(1, static_cast<int>(moneyGained));
    // Whole seconds, with the fraction cut off: 42.9 seconds of play is reported as 42.
    event->SetIntParam(2, static_cast<int>(Time::Now() - m_startTime));
}

void LevelCompleteAnalytics::LevelComplete(const std::string& button) {
    // String 0 is the button and string 1 the cosmetic set at the start, so neither overwrites the
    // other.
    Ruzevore::Analytics()->GetOrJoinEventWithKey<GenericEvent>(m_key)->SetStringParam(0, button);
    Ruzevore::Analytics()->CloseEventWithKey<GenericEvent>(m_key);
}

} // namespace pw
