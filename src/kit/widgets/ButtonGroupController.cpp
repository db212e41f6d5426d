/*
 * Scales a group up or down, and keeps its buttons from answering until it has settled.
 * ScaleOnScreen sets a deadline in m_settledAt and turns interaction off; while that lasts,
 * OnUpdate moves the deadline on at a press and turns interaction back on once it has passed. The
 * deadlines are in unscaled time, so a change of game speed does not alter them.
 */
#include "kit/widgets/ButtonGroupController.h"

#include "engine/fields/Fields.h"
#include "engine/input/Input.h"
#include "engine/scene/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "kit/tween/AutoExtensions.h"

namespace pw {

PW_REGISTER(ButtonGroupController);

void ButtonGroupController::Describe(Fields<ButtonGroupController>& fields) {
    fields.Add("scaleTime", &ButtonGroupController::m_scaleTime);
    fields.Add("settleTime", &ButtonGroupController::m_settleTime);
    fields.Action("ScaleOnScreen", &ButtonGroupController::ScaleOnScreen);
    fields.Action("ScaleOffScreen", &ButtonGroupController::ScaleOffScreen);
}

void ButtonGroupController::ScaleOnScreen() {
    // The flag lets only the first of several calls in a row start the scaling and the wait.
    if (std::exchange(m_isScaledDown, false)) {
        AutoExtensions::AutoScaleTo(Object(), Vec3(0), Vec3(1), m_scaleTime, BVEase::Type::IN_OUT_BACK, {}, {},
                                    /*clamp=*/false);
        const bool isTappedAt = Time::UnscaledNow() - m_lastTapAt < m_settleTime;
        // With the default times, a press 0.3 s ago gives a wait of 0.6 s, while a still screen
        // waits 0.2 s, as long as the scaling.
        m_settledAt = Time::UnscaledNow() + (isTappedAt ? m_settleTime : std::min(m_scaleTime, m_settleTime));
        SetTakingTaps(m_settledAt <= Time::UnscaledNow());
    }
}

void ButtonGroupController::ScaleOffScreen() {
    if (!std::exchange(m_isScaledDown, true)) {
        AutoExtensions::AutoScaleTo(Object(), Vec3(1), Vec3(0), m_scaleTime);
    }
}

bool ButtonGroupController::TakesTaps() const {
    return !m_isScaledDown && !m_isSettling;
}

void ButtonGroupController::OnUpdate() {
    const bool wentDown = Input::GetPointer().wentDown;
    // Noted before the early return, since ScaleOnScreen needs to know of presses made while
    // nothing was settling.
    m_lastTapAt = wentDown ? Time::UnscaledNow() : m_lastTapAt;
    if (!m_isSettling) {
        return;
    }
    if (wentDown) {
        m_settledAt = std::max(m_settledAt, Time::UnscaledNow() + m_settleTime);
    }
    if (Time::UnscaledNow() >= m_settledAt) {
        SetTakingTaps(true);
    }
}

void ButtonGroupController::SetTakingTaps(bool taking) {
    constexpr float SETTLING_ALPHA = 0.6f;
    m_isSettling = !taking;
    // The group still stops the pointer, so a tap in the moment goes nowhere rather than through to the road.
    const Ref<CanvasGroup> group = Object().GetOrAddComponent<CanvasGroup>();
    group->SetInteractable(taking);
    group->SetAlpha(taking ? 1 : SETTLING_ALPHA);
}

} // namespace pw
