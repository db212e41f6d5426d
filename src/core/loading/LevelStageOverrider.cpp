/*
 * Waits for the game core, replaces the current level and stage, and then removes its own object.
 */
#include "core/loading/LevelStageOverrider.h"

#include "core/Ruzevore.h"
#include "engine/fields/Fields.h"

namespace pw {

PW_REGISTER(LevelStageOverrider);

void LevelStageOverrider::Describe(Fields<LevelStageOverrider>& fields) {
    fields.Add("level", &LevelStageOverrider::m_level);
    fields.Add("stage", &LevelStageOverrider::m_stage);
}

Routine LevelStageOverrider::OverrideOnceBooted() {
    // The scene's objects can be created before the progress manager can be reached.
    co_await Until([] { return Ruzevore::GameCore()->IsInstalled(); });
    // Both calls also save, so the chosen values stay after the test.
    Ruzevore::GameCore()->ProgressManager()->OverrideLevel(m_level);
    Ruzevore::GameCore()->ProgressManager()->OverrideStage(m_stage);
    Object().Destroy();
}

} // namespace pw
