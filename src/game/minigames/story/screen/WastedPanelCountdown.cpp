/*
 * Passes the restart signal of the countdown's animation on to the level, and logs the end of its
 * fade-in.
 */
#include "game/minigames/story/screen/WastedPanelCountdown.h"

#include "base/Log.h"
#include "engine/fields/Fields.h"
#include "game/common/GameplayEvents.h"
#include "game/minigames/story/LevelRoot.h"

namespace pw {

PW_REGISTER(WastedPanelCountdown);

void WastedPanelCountdown::Describe(Fields<WastedPanelCountdown>& fields) {
    fields.Action("Anim_RestartLevel", &WastedPanelCountdown::Anim_RestartLevel);
    fields.Action("OnFadeInComplete", &WastedPanelCountdown::OnFadeInComplete);
}

void WastedPanelCountdown::OnCreate() {
    GameplayEvents::LevelGeneratedEvent.Add(this, &WastedPanelCountdown::OnLevelGenerated);
}

void WastedPanelCountdown::OnDestroy() {
    GameplayEvents::LevelGeneratedEvent.Remove(this, &WastedPanelCountdown::OnLevelGenerated);
}

// Looks for the LevelRoot among this object's parents and not through LevelRoot::Instance(), so
// the signal reaches the level that contains the panel. Outside such a level it does nothing.
void WastedPanelCountdown::Anim_RestartLevel() {
    if (const Ref<LevelRoot> root = GetComponentInParent<LevelRoot>()) {
        root->WastedSignalReceived();
    }
}

void WastedPanelCountdown::OnFadeInComplete() {
    Log::Info("Fade complete");
}

} // namespace pw
