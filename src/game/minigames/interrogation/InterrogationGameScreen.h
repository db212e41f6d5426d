#pragma once

#include "game/common/levels/DriverData.h"
#include "game/common/screens/SmallScreens.h"

namespace pw {

class AnimatorHelper;
class ButtonGroupController;
class CharacterController;
struct Driver;
class DriverInfoController;
class Image;
class SpeechBubbleController;
class Text;

/// What the officer reads and presses at the car window: the driver's card and line, the decisions, and now and then
/// the offer of a bribe.
class InterrogationGameScreen : public GameScreen {
public:
    static void Describe(Fields<InterrogationGameScreen>& fields);
    /// Ten times what the level of that index earns, rounded up to hundreds.
    static int BribeAmount(int baseEarnings, float earningsModifier, int level);

    void SendLetGoButtonPress();
    void SendTicketButtonPress() { Decide(PlayerChoice::FINE); }
    void SendArrestButtonPress() { Decide(PlayerChoice::ARREST); }
    void TakeBribe();
    void RejectBribe();

private:
    void OnCreate() override;
    void OnStart() override;

    void ShowQuestion();
    void OfferBribe();
    void ShowNoThanks();
    void CloseOffer();
    void OnRewardSuccess();
    void UpdateMoney();
    void SendBribeButtonPress() { Decide(PlayerChoice::BRIBE); }
    void AddBribeToRecord();

    void Decide(PlayerChoice choice);
    void OnButtonPressed();
    void Say(std::string_view key);
    void SayOneOf(const std::vector<std::string>& keys);
    CharacterController& Figure() const;

    Ref<ButtonGroupController> m_buttonGroup;
    Ref<DriverInfoController> m_driverInfoController;
    Ref<SpeechBubbleController> m_speechBubble;
    Ref<SceneObject> m_bribeButton;
    Ref<AnimatorHelper> m_noThanksButton;
    Crime m_bribeCopsCrime;
    Ref<SceneObject> m_bribePanel;
    /// The line of the card that a refused bribe is written on, and its background.
    Ref<Text> m_textToChange;
    Ref<Image> m_imageToChange;
    Ref<SceneObject> m_moneyParticles;
    Ref<SceneObject> m_coinBank;
    Ref<Text> m_bribeMoneyText;

    std::shared_ptr<Driver> m_driver;
    int m_bribeMoney = 0;
    bool m_hasTakenBribe = false;
    /// The buttons can still be hit while they shrink away.
    bool m_hasDecided = false;
};

} // namespace pw
