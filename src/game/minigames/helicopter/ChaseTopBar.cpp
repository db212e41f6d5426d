/*
 * Writes the level once at creation and then passes each cross-hair value, from 0 to 1, straight
 * to the lock's fill.
 */
#include "game/minigames/helicopter/ChaseTopBar.h"

#include "core/Brelvo.h"
#include "engine/fields/Fields.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "game/common/GameplayEvents.h"
#include "game/common/Tuning.h"

namespace pw {

PW_REGISTER(ChaseTopBar);

void ChaseTopBar::Describe(Fields<ChaseTopBar>& fields) {
    fields.Add("levelKey", &ChaseTopBar::m_levelKey);
    fields.Add("level", &ChaseTopBar::m_level);
    fields.Add("lock", &ChaseTopBar::m_lock);
}

void ChaseTopBar::OnCreate() {
    m_level->SetText(Brelvo::GetLocalisedText(m_levelKey, CurrentLevel() + 1));
    // Empty until the first event, which comes only once the car has been held in view.
    m_lock->SetFillAmount(0);
    GameplayEvents::UpdateCrossHair.Add(this, [this](float lock) { m_lock->SetFillAmount(lock); });
}

} // namespace pw
