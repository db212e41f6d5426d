#pragma once

#include "base/Event.h"
#include "engine/scene/Component.h"
#include "kit/touch/TouchArea.h"

namespace pw {

class UIAnimator;

/// The end of the staged capture level, which its timeline or animation calls.
class CPICompletedEvent : public Component {
public:
    static inline StaticEvent<> CPILevelComplete;

    static void Describe(Fields<CPICompletedEvent>& fields);
    static void SendLevelCompleteEvent() { CPILevelComplete.Raise(); }
    void TriggerCompleteEvent() { SendLevelCompleteEvent(); }
};

/// Shows the completion panel once the capture level ends.
class CPICanvas : public Component {
public:
    static void Describe(Fields<CPICanvas>& fields);

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnLevelComplete();

    Ref<SceneObject> m_levelCompleteScreen;
};

/// The hint to hold a finger down: in while nothing is held, out while the scene plays, gone at the end.
class CPIFTUE : public Component {
public:
    static constexpr std::string_view ANIM_CPI_FTUE_IN = "CPI_FTUE_In";
    static constexpr std::string_view ANIM_CPI_FTUE_OUT = "CPI_FTUE_Out";

    static void Describe(Fields<CPIFTUE>& fields);

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnInput(TouchArea::PressType press);
    void OnLevelComplete() { Object().SetActive(false); }
    void PlayState(std::string_view state) const;

    Ref<UIAnimator> m_uiAnimator;
};

/// The completion panel's continue button, which starts the capture over.
class CPILevelCompleteScreen : public Component {
public:
    static void Describe(Fields<CPILevelCompleteScreen>& fields);
    void PressedContinue();
};

} // namespace pw
