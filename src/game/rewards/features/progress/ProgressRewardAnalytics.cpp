/*
 * Fills one analytics event in two steps, opening it with the current level at the start and
 * sending it with the progress and the result when ProgressFinished is called.
 */
#include "game/rewards/features/progress/ProgressRewardAnalytics.h"

#include "core/Ruzevore.h"
#include "core/analytics/GenericEvent.h"
#include "engine/fields/Fields.h"
#include "game/rewards/cosmetics/CosmeticManager.h"
#include "game/rewards/features/progress/ProgressRewardManager.h"

namespace pw {

PW_REGISTER(ProgressRewardAnalytics);

void ProgressRewardAnalytics::Describe(Fields<ProgressRewardAnalytics>& fields) {
    fields.Action("ProgressFinished", &ProgressRewardAnalytics::ProgressFinished);
}

void ProgressRewardAnalytics::OnStart() {
    m_event.Open()->SetIntParam(0, Ruzevore::GameCore()->ProgressManager()->GetCurrentLevel());
}

void ProgressRewardAnalytics::ProgressFinished(const std::string& result) {
    // This is whichever cosmetic is next at the time of the call. With none left the event is not
    // sent.
    const auto cosmetic = CosmeticManager::Instance()->GetNextUnlock(false);
    if (!cosmetic) {
        return;
    }
    const float progress = ProgressRewardManager::Instance()->GetRewardProgressFromClientID(cosmetic->clientID);
    const auto event = m_event.Fetch();
    // The cast drops the fraction: 66.7 percent is reported as 66.
    event->SetIntParam(1, static_cast<int>(progress));
    event->SetStringParam(0, result);
    m_event.Send();
}

} // namespace pw
