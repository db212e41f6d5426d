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
    if (std::exchange(m_isScaledDown, false)) {
        AutoExtensions::AutoScaleTo(Object(), Vec3(0), Vec3(1), m_scaleTime, BVEase::Type::IN_OUT_BACK, {}, {},
                                    /*clamp=*/false);
        m_settledAt = Time::UnscaledNow() + m_settleTime;
        SetTakingTaps(m_settleTime <= 0);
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
    if (!m_isSettling) {
        return;
    }
    if (Input::GetPointer().wentDown) {
        m_settledAt = std::max(m_settledAt, Time::UnscaledNow() + m_settleTime);
    }
    if (Time::UnscaledNow() >= m_settledAt) {
        SetTakingTaps(true);
    }
}

void ButtonGroupController::SetTakingTaps(bool taking) {
    m_isSettling = !taking;
    // The group still stops the pointer, so a tap in the moment goes nowhere rather than through to the road.
    Object().GetOrAddComponent<CanvasGroup>()->SetInteractable(taking);
}

} // namespace pw
