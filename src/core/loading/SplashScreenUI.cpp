/*
 * Drives the logo's alpha along the curve, one step a frame, and closes the pop-up when the time
 * is up.
 */
#include "core/loading/SplashScreenUI.h"

#include "engine/fields/Fields.h"
#include "engine/scene/Time.h"
#include "engine/ui/graphics/Image.h"

namespace pw {

PW_REGISTER(SplashScreenUI);

void SplashScreenUI::Describe(Fields<SplashScreenUI>& fields) {
    fields.Add("logo", &SplashScreenUI::m_logo);
    fields.Add("curve", &SplashScreenUI::m_curve);
}

Routine SplashScreenUI::FadeLogo(float length) {
    float time = 0;
    // A length of zero still passes once, as 0 <= 0.
    while (time <= length) {
        m_logo->SetAlpha(Clamp01(m_curve.Evaluate(InverseLerp(0, length, time))));
        time += Time::DeltaTime();
        co_await NextFrame();
    }
    Close();
}

} // namespace pw
