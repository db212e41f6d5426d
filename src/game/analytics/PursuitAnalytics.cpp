/*
 * Times a chase from its start to a win or a loss. The win and lose events do not say which
 * minigame they belong to, so a flag set when a chase starts decides whether a result counts.
 */
#include "game/analytics/PursuitAnalytics.h"

#include "engine/fields/Fields.h"
#include "game/common/GameplayEvents.h"
#include "game/common/Tuning.h"

namespace pw {

PW_REGISTER(PursuitAnalytics);

void PursuitAnalytics::OnCreate() {
    GameplayEvents::MinigameStarted.Add(this, &PursuitAnalytics::OnMinigameStarted);
    GameplayEvents::MinigameWin.Add(this, [this] { Send(true); });
    GameplayEvents::MinigameLose.Add(this, [this] { Send(false); });
}

void PursuitAnalytics::OnMinigameStarted(MinigameType type) {
    if (type == MinigameType::CHASE) {
        m_chaseInProgress = true;
        m_event.Open()->SetIntParam(0, CurrentLevel());
    }
}

void PursuitAnalytics::Send(bool caught) {
    // Reads and clears the flag in one step: a result of another minigame, or a second one for the
    // same chase, finds false and sends nothing.
    if (std::exchange(m_chaseInProgress, false)) {
        const auto event = m_event.Fetch();
        event->SetIntParam(1, m_event.Duration());
        event->SetBoolParam(0, caught);
        m_event.Send();
    }
}

} // namespace pw
