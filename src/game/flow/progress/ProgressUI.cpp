/*
 * Shows the level and day, and keeps two progress bars and a count of full segments up to date.
 * OnCreate fixes the number of segments before it calls OnUpdate, which needs that number for the
 * count. The fills are read from ProgressionManager on every update.
 */
#include "game/flow/progress/ProgressUI.h"

#include "core/Brelvo.h"
#include "engine/fields/Fields.h"
#include "engine/resources/Template.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "game/common/GameplaySettings.h"
#include "game/common/Tuning.h"
#include "game/common/progress/ProgressionManager.h"
#include "game/flow/LevelManager.h"
#include "settings/flow/ProgressionSettings.h"

namespace pw {

namespace {

constexpr int FEWEST_SEGMENTS = 3;
constexpr int MOST_SEGMENTS = 8;

} // namespace

PW_REGISTER(ProgressUI);

void ProgressUI::Describe(Fields<ProgressUI>& fields) {
    fields.Add("localisationLevelKey", &ProgressUI::m_localisationLevelKey);
    fields.Add("preProgressBar", &ProgressUI::m_preProgressBar);
    fields.Add("progressBar", &ProgressUI::m_progressBar);
    fields.Add("currentLevelOnScreen", &ProgressUI::m_currentLevelOnScreen);
    fields.Add("dayOfWeek", &ProgressUI::m_dayOfWeek);
    fields.Add("segments", &ProgressUI::m_segments);
    fields.Add("count", &ProgressUI::m_count);
    fields.Add("countKey", &ProgressUI::m_countKey);
}

int ProgressUI::SegmentCount(int level) {
    const float multiplier = level == 0 ? LocalTuning().firstLevelProgressMultiplier : 1;
    const float step = RemoteTuning().progressionSettings->letGoValue * multiplier;
    // Written as a negation so that NaN is caught along with 0 and negative steps, before the
    // division below.
    if (!(step > 0)) {
        return FEWEST_SEGMENTS;
    }
    // A step of 0.2 gives 5 segments; 0.05 would give 20 and is held at 8, and 0.5 would give 2
    // and is raised to 3.
    return std::clamp(static_cast<int>(std::lround(1 / step)), FEWEST_SEGMENTS, MOST_SEGMENTS);
}

void ProgressUI::OnCreate() {
    m_dayOfWeek->SetText(LevelManager::GetDayOfWeekString());
    m_currentLevelOnScreen->SetText(Brelvo::GetLocalisedText(m_localisationLevelKey, CurrentLevel() + 1));
    LayOutSegments();
    OnUpdate();
}

void ProgressUI::LayOutSegments() {
    m_segmentCount = SegmentCount(CurrentLevel());
    if (!m_segments || m_segments->ChildCount() == 0) {
        return;
    }
    const SceneObject& model = m_segments->Child(0);
    // Only the missing cells are copied: one child and a count of 5 make four copies. If the row
    // already has more cells than needed, the loop below hides the surplus.
    for (int cell = m_segments->ChildCount(); cell < m_segmentCount; ++cell) {
        Instantiate(model, Placement(m_segments));
    }
    for (int cell = 0; cell < m_segments->ChildCount(); ++cell) {
        SceneObject& segment = m_segments->Child(cell);
        segment.SetActive(cell < m_segmentCount);
        // The bar's own end closes the last segment.
        for (SceneObject* divider : segment.Children()) {
            divider->SetActive(cell + 1 < m_segmentCount);
        }
    }
}

void ProgressUI::OnUpdate() {
    const ProgressionManager& progression = *ProgressionManager::Instance();
    m_preProgressBar->SetFillAmount(progression.PreProgressionBarPercent());
    m_progressBar->SetFillAmount(progression.ProgressionBarPercent());
    if (!m_count) {
        return;
    }
    // A hair under a whole segment still counts, since the fill settles on its target from below.
    constexpr float SETTLED = 1e-3f;
    // With 5 segments, a fill of 0.5999 gives 2.9995 + 0.001 and counts as 3, while 0.59 still
    // counts as 2. The minimum stops the count from passing the number of segments.
    const int full = std::min(static_cast<int>(std::floor(
                                  progression.ProgressionBarPercent() * static_cast<float>(m_segmentCount) + SETTLED)),
                              m_segmentCount);
    // The text is rewritten only when the count changes. m_shownCount starts at -1, so a first
    // count of 0 is written too.
    if (std::exchange(m_shownCount, full) != full) {
        m_count->SetText(Brelvo::GetLocalisedText(m_countKey, full, m_segmentCount));
    }
}

} // namespace pw
