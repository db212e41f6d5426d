#pragma once

#include "engine/scene/Component.h"

namespace pw {

class Button;
class Image;
class Text;

/// A count-down on a button of a house advert: digits and a ring while it runs, then the button itself. It runs on
/// unscaled time, since the advert holds the game still.
class BaseTimerCount : public Component {
public:
    static void Describe(Fields<BaseTimerCount>& fields);

    void StartTimer();
    void SetTotalTime(int seconds) { m_fullTime = static_cast<float>(seconds); }
    void EnableTimer(bool enabled) { m_startTime = enabled; }
    void DisplayTime(float seconds);
    bool IsCounting() const { return m_startTime; }
    float TimeRemaining() const { return m_timeRemaining; }

protected:
    void OnStart() override;
    Ref<Button> m_buttonComponent;

private:
    void OnUpdate() override;

    Ref<SceneObject> m_timerSprite;
    Ref<SceneObject> m_timerText;
    Ref<SceneObject> m_button;
    Ref<Text> m_textComponent;
    Ref<Image> m_imageComponent;
    bool m_startTime = false;
    float m_fullTime = 10;
    float m_timeRemaining = 0;
};

/// The skip button's count-down; its button's action OnClickExit skips the stage.
class SkipCounterController : public BaseTimerCount {
public:
    static void Describe(Fields<SkipCounterController>& fields);
    void OnClickExit();
};

/// The close button's count-down; its button's action OnClickExit ends the advert.
class CloseCounterController : public BaseTimerCount {
public:
    static void Describe(Fields<CloseCounterController>& fields);
    void OnClickExit();
};

} // namespace pw
