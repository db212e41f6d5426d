/*
 * Ends and restarts the capture level around one static event. Raising CPILevelComplete makes the
 * canvas show its panel and the hint switch its object off; the panel's continue action then loads
 * the scene again. The event and TouchArea::Input are static and outlive the components, so
 * whatever OnCreate adds, OnDestroy has to remove.
 */
#include "game/flow/capture/CPIScreens.h"

#include "core/ui/UIAnimator.h"
#include "engine/fields/Fields.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"

namespace pw {

PW_REGISTER(CPICompletedEvent);
PW_REGISTER(CPICanvas);
PW_REGISTER(CPIFTUE);
PW_REGISTER(CPILevelCompleteScreen);

void CPICompletedEvent::Describe(Fields<CPICompletedEvent>& fields) {
    fields.Action("TriggerCompleteEvent", &CPICompletedEvent::TriggerCompleteEvent);
}

void CPICanvas::Describe(Fields<CPICanvas>& fields) {
    fields.Add("levelCompleteScreen", &CPICanvas::m_levelCompleteScreen);
}

void CPICanvas::OnCreate() {
    // Hides the panel whatever state it was saved in, until the event arrives.
    if (m_levelCompleteScreen) {
        m_levelCompleteScreen->SetActive(false);
    }
    CPICompletedEvent::CPILevelComplete.Add(this, &CPICanvas::OnLevelComplete);
}

void CPICanvas::OnDestroy() {
    CPICompletedEvent::CPILevelComplete.Remove(this, &CPICanvas::OnLevelComplete);
}

void CPICanvas::OnLevelComplete() {
    if (m_levelCompleteScreen) {
        m_levelCompleteScreen->SetActive(true);
    }
}

void CPIFTUE::Describe(Fields<CPIFTUE>& /*fields*/) {}

void CPIFTUE::OnCreate() {
    // Has to come before PlayState, which does nothing without an animator.
    m_uiAnimator = GetComponent<UIAnimator>();
    PlayState(ANIM_CPI_FTUE_IN);
    CPICompletedEvent::CPILevelComplete.Add(this, &CPIFTUE::OnLevelComplete);
    TouchArea::Input.Add(this, &CPIFTUE::OnInput);
}

void CPIFTUE::OnDestroy() {
    CPICompletedEvent::CPILevelComplete.Remove(this, &CPIFTUE::OnLevelComplete);
    TouchArea::Input.Remove(this, &CPIFTUE::OnInput);
}

void CPIFTUE::OnInput(TouchArea::PressType press) {
    PlayState(press == TouchArea::PressType::DOWN ? ANIM_CPI_FTUE_OUT : ANIM_CPI_FTUE_IN);
}

void CPIFTUE::PlayState(std::string_view state) const {
    if (m_uiAnimator) {
        m_uiAnimator->PlayAnimation(state);
    }
}

void CPILevelCompleteScreen::Describe(Fields<CPILevelCompleteScreen>& fields) {
    fields.Action("PressedContinue", &CPILevelCompleteScreen::PressedContinue);
}

void CPILevelCompleteScreen::PressedContinue() {
    // Reloading the active scene by its own name restarts the capture without tying the button to
    // one particular scene.
    Scenes::Load(Scenes::Active().Name());
}

} // namespace pw
