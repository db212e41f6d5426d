/*
 * Slows the whole game while the car shop's screen is shown and brings it back when it hides.
 * OnCreate records the time scale to return to and subscribes; each later event starts one ease
 * towards the slow or the recorded scale.
 */
#include "game/rewards/shop/BulletTimeController.h"

#include "engine/fields/Fields.h"
#include "engine/scene/Time.h"
#include "game/rewards/shop/CarShop.h"
#include "kit/tween/CoroutineUtils.h"

namespace pw {

PW_REGISTER(BulletTimeController);

void BulletTimeController::Describe(Fields<BulletTimeController>& fields) {
    fields.Add("lerpInTime", &BulletTimeController::m_lerpInTime);
    fields.Add("lerpOutTime", &BulletTimeController::m_lerpOutTime);
    fields.Add("timeScale", &BulletTimeController::m_timeScale);
}

void BulletTimeController::OnCreate() {
    m_startTimeScale = Time::Scale();
    ObjectCustomisationEvents::ObjectCustomisationScreenShown.Add(this, &BulletTimeController::OnScreenShown);
}

void BulletTimeController::OnScreenShown(bool shown) {
    constexpr bool CLAMPED = true;
    constexpr bool IN_REAL_TIME = true;
    // Without this, closing the shop mid-ease would leave two routines setting the scale.
    m_timeScaleCoroutine.Stop();
    // Starting from the current scale avoids a jump: closed at 0.6, it climbs from 0.6.
    m_timeScaleCoroutine = StartRoutine(CoroutineUtils::LerpFloat(
        Time::Scale(), shown ? m_timeScale : m_startTimeScale, shown ? m_lerpInTime : m_lerpOutTime, &Time::SetScale,
        {}, BVEase::Type::IN_OUT_SINE, CLAMPED, IN_REAL_TIME));
}

} // namespace pw
