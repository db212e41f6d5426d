/*
 * Answers a failed stage with a restart or a continue, each carried out from the fade's callback.
 * Both buttons share m_givenInput, so pressing one also blocks the other until
 * GameplayEvents_ContinueFPCEvent hides the panel and clears the flag.
 */
#include "game/minigames/story/screen/WastedStoryPanel.h"

#include "engine/fields/Fields.h"
#include "game/common/GameplayEvents.h"
#include "game/common/screens/PopUpFadeTransition.h"
#include "game/minigames/story/LevelRoot.h"

namespace pw {

PW_REGISTER(WastedStoryPanel);

void WastedStoryPanel::Describe(Fields<WastedStoryPanel>& fields) {
    fields.Action("Button_RestartLevel", &WastedStoryPanel::Button_RestartLevel);
    fields.Action("Button_Continue", &WastedStoryPanel::Button_Continue);
}

void WastedStoryPanel::Button_RestartLevel() {
    if (std::exchange(m_givenInput, true)) {
        return;
    }
    PopUpFadeTransition::Fade([] {
        // The root is looked up when the callback runs, not when the button is pressed, since the
        // level may be gone by then.
        if (const Ref<LevelRoot> root = LevelRoot::Instance()) {
            root->FailLevel();
        }
    });
}

void WastedStoryPanel::Button_Continue() {
    if (std::exchange(m_givenInput, true)) {
        return;
    }
    PopUpFadeTransition::Fade([] {
        if (const Ref<LevelRoot> root = LevelRoot::Instance()) {
            root->ContinueLevel();
        }
    });
}

void WastedStoryPanel::GameplayEvents_ContinueFPCEvent() {
    Object().SetActive(false);
    m_givenInput = false;
}

// Continues one frame later, without a fade and without touching m_givenInput.
Routine WastedStoryPanel::OnBtnContinueRewardAdFinished() {
    co_await NextFrame();
    if (const Ref<LevelRoot> root = LevelRoot::Instance()) {
        root->ContinueLevel();
    }
}

} // namespace pw
