/*
 * Opens an event when a game or a restarted drive begins, and sends it when the level completes, a
 * restart begins or the player skips. In between, two flags collect what happened, and the outcome
 * is worked out from them at sending.
 */
#include "game/analytics/CarChaseAnalytics.h"

#include "engine/fields/Fields.h"
#include "game/common/GameplayEvents.h"
#include "game/common/Tuning.h"

namespace pw {

PW_REGISTER(CarChaseAnalytics);

void CarChaseAnalytics::OnCreate() {
    GameplayEvents::GameStarted.Add(this, &CarChaseAnalytics::Begin);
    GameplayEvents::RestartedDrivingMinigameEvent.Add(this, &CarChaseAnalytics::Begin);
    GameplayEvents::PlayerCrashedEvent.Add(this, [this] { m_crashed = true; });
    GameplayEvents::LevelComplete.Add(this, &CarChaseAnalytics::Send);
    GameplayEvents::RestartingDrivingMinigameEvent.Add(this, &CarChaseAnalytics::Send);
    GameplayEvents::StartedSkipDrivingMinigameEvent.Add(this, [this] {
        // Set before the send, because Send reads the flag through Outcome.
        m_skipped = true;
        Send();
    });
}

void CarChaseAnalytics::Begin() {
    m_skipped = false;
    m_crashed = false;
    m_event.Open()->SetIntParam(0, CurrentLevel());
}

void CarChaseAnalytics::Send() {
    const auto event = m_event.Fetch();
    event->SetIntParam(1, m_event.Duration());
    event->SetStringParam(0, Outcome());
    m_event.Send();
}

std::string_view CarChaseAnalytics::Outcome() const {
    // A crash and a skip combine: both give "fail_skipped", a skip alone gives "skipped".
    if (m_crashed) {
        return m_skipped ? "fail_skipped" : "fail";
    }
    return m_skipped ? "skipped" : "success";
}

} // namespace pw
