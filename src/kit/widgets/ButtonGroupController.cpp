#include "kit/widgets/ButtonGroupController.h"

#include "engine/fields/Fields.h"
#include "kit/tween/AutoExtensions.h"

namespace pw {

PW_REGISTER(ButtonGroupController);

void ButtonGroupController::Describe(Fields<ButtonGroupController>& fields) {
    fields.Add("scaleTime", &ButtonGroupController::m_scaleTime);
    fields.Action("ScaleOnScreen", &ButtonGroupController::ScaleOnScreen);
    fields.Action("ScaleOffScreen", &ButtonGroupController::ScaleOffScreen);
}

void ButtonGroupController::ScaleOnScreen() {
    if (std::exchange(m_isScaledDown, false)) {
        AutoExtensions::AutoScaleTo(Object(), Vec3(0), Vec3(1), m_scaleTime, BVEase::Type::IN_OUT_BACK, {}, {},
                                    /*clamp=*/false);
    }
}

void ButtonGroupController::ScaleOffScreen() {
    if (!std::exchange(m_isScaledDown, true)) {
        AutoExtensions::AutoScaleTo(Object(), Vec3(1), Vec3(0), m_scaleTime);
    }
}

} // namespace pw
