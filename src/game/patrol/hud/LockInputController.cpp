/*
 * Keeps an action's button shut until its tool is earned, and shuts it for a while on request.
 * Config sets the lasting state and the level text, while the timed LockInput starts a routine
 * that drains the cover and then opens the button. The unlocking and the hint each have a handle,
 * so that a new run or a change of state can stop the old one.
 */
#include "game/patrol/hud/LockInputController.h"

#include "core/Brelvo.h"
#include "engine/fields/Fields.h"
#include "engine/scene/Time.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "game/rewards/tools/ToolManager.h"
#include "game/rewards/tools/ToolScriptable.h"

namespace pw {

PW_REGISTER(LockInputController);

void LockInputController::Describe(Fields<LockInputController>& fields) {
    fields.Add("blockImage", &LockInputController::m_blockImage);
    fields.Add("tool", &LockInputController::m_tool);
    fields.Add("lockVisuals", &LockInputController::m_lockVisuals);
    fields.Add("button", &LockInputController::m_button);
    fields.Add("unlockLevel", &LockInputController::m_unlockLevel);
    fields.Add("lockedHint", &LockInputController::m_lockedHint);
}

void LockInputController::Config() {
    const ToolManager& tools = *ToolManager::Instance();
    // A button that belongs to no tool, as the template on its own, waits for nothing.
    const bool isUnlocked = !m_tool || tools.HasToolUnlocked(m_tool->toolID);
    m_lockVisuals->SetActive(!isUnlocked);
    m_unlockLevel->Object().SetActive(!isUnlocked);
    // LevelUnlocked counts from 0 and players from 1, so 4 is shown as level 5. A value of 0 means
    // unlocked, and OnPointerClick then gives no hint.
    m_opensAtLevel = isUnlocked ? 0 : std::int64_t{tools.LevelUnlocked(m_tool->toolID)} + 1;
    if (isUnlocked) {
        UnlockInput();
        m_hinting.Stop();
        if (m_lockedHint) {
            m_lockedHint->SetActive(false);
        }
    } else {
        LockInput();
        m_unlockLevel->SetText(Brelvo::GetLocalisedText("ActionButton.Level", m_opensAtLevel));
    }
}

void LockInputController::OnPointerClick(const PointerEvent& /*event*/) {
    if (m_opensAtLevel > 0 && m_lockedHint) {
        // The earlier run is stopped so that it can't hide the new hint too soon: after taps at 0
        // and 2 seconds, the hint goes at 4.5, not at 2.5.
        m_hinting.Stop();
        m_hinting = StartRoutine(ShowWhenItOpens());
    }
}

void LockInputController::OnDisable() {
    // Hidden here as well, so that the hint isn't left standing when the button goes away before
    // HINT_TIME is up.
    if (m_lockedHint) {
        m_lockedHint->SetActive(false);
    }
}

Routine LockInputController::ShowWhenItOpens() {
    m_lockedHint->GetComponentInChildren<Text>(Inactive::INCLUDE)
        ->SetText(Brelvo::GetLocalisedText("ActionButton.OpensAtLevel", m_opensAtLevel));
    m_lockedHint->SetActive(true);
    co_await Seconds(HINT_TIME);
    m_lockedHint->SetActive(false);
}

void LockInputController::UnlockInput() {
    m_unlocking.Stop();
    m_blockImage->SetFillAmount(0);
    m_button->SetInteractable(true);
}

void LockInputController::LockInput() {
    // A timed unlock still under way would go on draining the cover and open the button, so it is
    // stopped first.
    m_unlocking.Stop();
    m_blockImage->SetFillAmount(1);
    m_button->SetInteractable(false);
}

void LockInputController::LockInput(float clearTime) {
    LockInput();
    m_unlocking = StartRoutine(SmoothlyUnlockInput(clearTime));
}

Routine LockInputController::SmoothlyUnlockInput(float clearTime) {
    for (float elapsed = 0; elapsed <= clearTime; elapsed += Time::DeltaTime()) {
        // With a clearTime of 2 seconds, the cover is still three quarters full after 0.5.
        m_blockImage->SetFillAmount(1 - InverseLerp(0, clearTime, elapsed));
        co_await NextFrame();
    }
    // UnlockInput stops m_unlocking, the handle of this very routine, so it has to stay the last
    // step.
    UnlockInput();
}

} // namespace pw
