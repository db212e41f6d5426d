/*
 * Forwards the fire button as a taser-fired event and manages a one-time hint, whose saved flag is
 * read on creation and written on dismissal.
 */
#include "game/minigames/story/taser/PanelTaser.h"

#include "core/Brelvo.h"
#include "engine/fields/Fields.h"
#include "engine/input/Input.h"
#include "game/common/GameplayEvents.h"
#include "game/common/save/GameBuckets.h"

namespace pw {

PW_REGISTER(PanelTaser);

void PanelTaser::Describe(Fields<PanelTaser>& fields) {
    fields.Add("ftue", &PanelTaser::m_ftue);
    fields.Action("Button_Shoot", &PanelTaser::Button_Shoot);
}

void PanelTaser::OnCreate() {
    if (!Brelvo::GetBool(BucketGameplay::TASER_FTUE_SHOWN)) {
        m_ftue->SetActive(true);
        m_ftueActive = true;
    }
}

void PanelTaser::OnUpdate() {
    if (m_ftueActive && Input::GetPointer().wentDown) {
        m_ftue->SetActive(false);
        m_ftueActive = false;
        // Saved only when the hint is dismissed, so a player who leaves before touching the screen
        // sees it again next time.
        Brelvo::SetBool(BucketGameplay::TASER_FTUE_SHOWN, true);
    }
}

void PanelTaser::Button_Shoot() {
    GameplayEvents::SendTaserFiredEvent();
}

} // namespace pw
