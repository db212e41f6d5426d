#include "game/patrol/player/RamMissNotice.h"

#include "engine/fields/Fields.h"
#include "game/common/GameplayEvents.h"
#include "kit/tween/CoroutineUtils.h"

namespace pw {

PW_REGISTER(RamMissNotice);

void RamMissNotice::Describe(Fields<RamMissNotice>& fields) {
    fields.Add("notice", &RamMissNotice::m_notice);
    fields.Add("showTime", &RamMissNotice::m_showTime);
}

void RamMissNotice::OnCreate() {
    m_notice->SetActive(false);
    GameplayEvents::RamMissed.Add(this, &RamMissNotice::Show);
    // A ram that connects, or a car let go, ends the try that the notice speaks of.
    GameplayEvents::FinishedRam.Add(this, [this] { m_notice->SetActive(false); });
}

void RamMissNotice::Show() {
    m_notice->SetActive(false); // so that its animation starts again
    m_notice->SetActive(true);
    m_hiding.Stop();
    m_hiding = StartRoutine(CoroutineUtils::Delay(m_showTime, {this, [this] { m_notice->SetActive(false); }}));
}

} // namespace pw
