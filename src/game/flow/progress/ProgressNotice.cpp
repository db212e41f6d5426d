#include "game/flow/progress/ProgressNotice.h"

#include "engine/fields/Fields.h"
#include "game/common/GameplayEvents.h"
#include "kit/tween/CoroutineUtils.h"

namespace pw {

PW_REGISTER(ProgressNotice);

void ProgressNotice::Describe(Fields<ProgressNotice>& fields) {
    fields.Add("notice", &ProgressNotice::m_notice);
    fields.Add("showTime", &ProgressNotice::m_showTime);
}

void ProgressNotice::OnCreate() {
    m_notice->SetActive(false);
    GameplayEvents::PlayerChoiceEvent.Add(this, &ProgressNotice::OnDecision);
}

void ProgressNotice::OnDecision(PlayerChoice /*choice*/, bool giveProgression, MinigameType /*type*/) {
    if (giveProgression) {
        m_notice->SetActive(false);
        return;
    }
    m_notice->SetActive(false); // so that its entrance plays again
    m_notice->SetActive(true);
    m_hiding.Stop();
    m_hiding = StartRoutine(CoroutineUtils::Delay(m_showTime, {this, [this] { m_notice->SetActive(false); }}));
}

} // namespace pw
