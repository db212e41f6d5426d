/*
 * Fills in the level, the day and the week's markers once, on creation, with no later refresh.
 */
#include "game/flow/progress/WeekStrip.h"

#include "core/Brelvo.h"
#include "engine/fields/Fields.h"
#include "engine/ui/graphics/Text.h"
#include "game/common/Tuning.h"
#include "game/flow/LevelManager.h"

namespace pw {

PW_REGISTER(WeekStrip);

void WeekStrip::Describe(Fields<WeekStrip>& fields) {
    fields.Add("levelKey", &WeekStrip::m_levelKey);
    fields.Add("level", &WeekStrip::m_level);
    fields.Add("day", &WeekStrip::m_day);
    fields.Add("days", &WeekStrip::m_days);
}

void WeekStrip::OnCreate() {
    m_level->SetText(Brelvo::GetLocalisedText(m_levelKey, CurrentLevel() + 1));
    m_day->SetText(LevelManager::GetDayOfWeekString());
    const int today = LevelManager::GetDayOfWeek();
    // When today is 2 (Wednesday), children 0 and 1 show "Done", child 2 shows "Today", and the
    // rest show neither.
    for (int day = 0; day < m_days->ChildCount(); ++day) {
        SceneObject& pip = m_days->Child(day);
        pip.Find("Done")->SetActive(day < today);
        pip.Find("Today")->SetActive(day == today);
    }
}

} // namespace pw
