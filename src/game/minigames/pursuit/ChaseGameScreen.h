#pragma once

#include "game/common/screens/SmallScreens.h"

namespace pw {

class Text;

/// The little that shows over a pursuit: how to steer, until the player does, how far ahead the suspect still is, and
/// the news of an escape.
class ChaseGameScreen : public GameScreen {
public:
    static void Describe(Fields<ChaseGameScreen>& fields);

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnSuspectEscaped();
    void ShowGap();
    void HideHint() { m_swipeFTUE->SetActive(false); }

    Ref<SceneObject> m_escapedFeedback;
    Ref<SceneObject> m_swipeFTUE;
    Ref<Text> m_gap;
    int m_shownGap = -1;
};

} // namespace pw
