#pragma once

#include "game/common/screens/SmallScreens.h"

namespace pw {

/// The little that shows over a pursuit: how to steer, until the player does, and the news of an escape.
class ChaseGameScreen : public GameScreen {
public:
    static void Describe(Fields<ChaseGameScreen>& fields);

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnSuspectEscaped();
    void HideHint() { m_swipeFTUE->SetActive(false); }

    Ref<SceneObject> m_escapedFeedback;
    Ref<SceneObject> m_swipeFTUE;
};

} // namespace pw
