#pragma once

#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"

namespace pw {

/// A fail panel with two answers, restart and continue; each fades over, and the first press alone counts.
class WastedStoryPanel : public Component {
public:
    static void Describe(Fields<WastedStoryPanel>& fields);

    void Button_RestartLevel();
    void Button_Continue();
    void GameplayEvents_ContinueFPCEvent();
    Routine OnBtnContinueRewardAdFinished();

private:
    bool m_givenInput = false;
};
} // namespace pw
