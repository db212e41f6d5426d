#pragma once

#include "game/common/screens/SmallScreens.h"

namespace pw {

class ChoicePanel;
class Text;

/// What shows over a story: the decision rows, the taser's aim mark while it is out, and the wasted panel that leads
/// back into a failed stage.
class PoliceStoryGameScreen : public GameScreen {
public:
    static constexpr float SHOW_WASTED_PANEL_DELAY = 1.5f; // seconds the fail text stands before the fade
    static constexpr float FADE_WAIT = 1.5f;

    static void Describe(Fields<PoliceStoryGameScreen>& fields);

    void LightUpButtonBackground(int /*buttonNumber*/, bool /*active*/) {}
    void Taser() {}

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    void OnTaserActivated();
    void OnTaserHitTarget();
    void OnFirstPersonCopSceneLoaded();
    void OnPlayerReachedEndOfLevel() {}
    void OnLevelComplete() {}
    void ShowPoliceStoryFail(const std::string& localisedKey);
    Routine FadeAfterFailText();
    void ReplayFailedStage();

    Ref<ChoicePanel> m_choicePanel;
    Ref<SceneObject> m_failPanel;
    Ref<Text> m_failText;
    Ref<SceneObject> m_taserReticule;
};

} // namespace pw
