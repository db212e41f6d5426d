/*
 * Gathers one analytics event over the life of an offer: it is opened at the start, a click only
 * sets a flag, and destruction adds the outcome and sends it.
 */
#include "kit/offers/InGameRVOfferedAnalyticsButton.h"

#include "core/Ruzevore.h"
#include "engine/fields/Fields.h"
#include "engine/ui/controls/Button.h"

namespace pw {

PW_REGISTER(InGameRVOfferedAnalyticsButton);

void InGameRVOfferedAnalyticsButton::Describe(Fields<InGameRVOfferedAnalyticsButton>& fields) {
    fields.Add("offerReward", &InGameRVOfferedAnalyticsButton::m_offerReward);
}

void InGameRVOfferedAnalyticsButton::OnCreate() {
    if (const Ref<Button> button = GetComponent<Button>()) {
        button->Clicked.Add(this, [this] { m_accepted = true; });
    }
}

void InGameRVOfferedAnalyticsButton::OnStart() {
    const auto event = m_event.Open();
    // Read now, since the player may have moved on by the time the offer goes.
    event->SetIntParam(0, Ruzevore::GameCore()->ProgressManager()->GetCurrentLevel());
    event->SetIntParam(1, Ruzevore::GameCore()->ProgressManager()->GetCurrentStage());
}

void InGameRVOfferedAnalyticsButton::OnDestroy() {
    // A component destroyed before it started has opened no event and sends none.
    if (m_event.WasOpened()) {
        const auto event = m_event.Fetch();
        event->SetStringParam(0, m_offerReward);
        event->SetBoolParam(0, m_accepted);
        m_event.Send();
    }
}

} // namespace pw
