#pragma once

#include "game/common/Enums.h"
#include "game/common/screens/SmallScreens.h"

namespace pw {

class AnimatorHelper;
class ButtonGroupController;
class ChaseButton;
struct Driver;
class LockInputController;

/// What is on the screen during the patrol. It turns presses into events, and shows the choices that a locked car
/// leaves the player.
class PatrolGameScreen : public GameScreen {
public:
    static void Describe(Fields<PatrolGameScreen>& fields);

    void SendLetGoButtonPress();
    /// Both the pull-over button and the loudspeaker button.
    void SendPAButtonPress();
    void SendRamButtonPress();
    void OnStartChasePressed();
    void OnStartRobberPressed();
    void UpgradeButtonPressed();

private:
    void OnCreate() override;
    void OnStart() override;

    void OnDriverShown(const std::shared_ptr<Driver>& driver);
    void OnButtonPressed(PlayerChoice choice, MinigameType type);
    void OnVIPNoThanks();
    void ToggleUpgradeButtons(bool show);
    void TryShowButtons();
    void ResetButtons(bool chaseDriver, bool robberDriver);
    void HandlePARequest();
    void ChaseButtonTimeOut();
    void HideChoices();
    void ShowVIPButton(bool show);

    Ref<SceneObject> m_ramButton;
    Ref<SceneObject> m_letGoButton;
    Ref<ChaseButton> m_chaseButton;
    Ref<ChaseButton> m_robberButton;
    Ref<SceneObject> m_vipButton;
    Ref<SceneObject> m_PAButton;
    Ref<SceneObject> m_PullOverButton;
    Ref<SceneObject> m_accelerator;
    Ref<LockInputController> m_PullOverLockInput;
    Ref<LockInputController> m_ramLockInput;
    Ref<ButtonGroupController> m_buttons;
    Ref<AnimatorHelper> m_paButtonAnimatorHelper;
    Ref<AnimatorHelper> m_animatorHelper;
    Ref<SceneObject> m_upgradeButton;
    Ref<SceneObject> m_topUI;

    int m_requestCount = 0;
    /// The buttons can still be hit while they shrink away, but by then the car has been dealt with.
    bool m_isDeciding = false;
};

} // namespace pw
