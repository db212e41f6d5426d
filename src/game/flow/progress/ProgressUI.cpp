#include "game/flow/progress/ProgressUI.h"

#include "core/Brelvo.h"
#include "engine/fields/Fields.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "game/common/Tuning.h"
#include "game/common/progress/ProgressionManager.h"
#include "game/flow/LevelManager.h"

namespace pw {

PW_REGISTER(ProgressUI);

void ProgressUI::Describe(Fields<ProgressUI>& fields) {
    fields.Add("localisationLevelKey", &ProgressUI::m_localisationLevelKey);
    fields.Add("preProgressBar", &ProgressUI::m_preProgressBar);
    fields.Add("progressBar", &ProgressUI::m_progressBar);
    fields.Add("currentLevelOnScreen", &ProgressUI::m_currentLevelOnScreen);
    fields.Add("dayOfWeek", &ProgressUI::m_dayOfWeek);
}

void ProgressUI::OnCreate() {
    m_dayOfWeek->SetText(LevelManager::GetDayOfWeekString());
    m_currentLevelOnScreen->SetText(Brelvo::GetLocalisedText(m_localisationLevelKey, CurrentLevel() + 1));
    OnUpdate();
}

void ProgressUI::OnUpdate() {
    const ProgressionManager& progression = *ProgressionManager::Instance();
    m_preProgressBar->SetFillAmount(progression.PreProgressionBarPercent());
    m_progressBar->SetFillAmount(progression.ProgressionBarPercent());
}

} // namespace pw
