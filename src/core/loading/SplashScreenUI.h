#pragma once

#include "base/math/AnimationCurve.h"
#include "core/ui/PopUpBase.h"

namespace pw {

class Image;

/// Fades the maker's logo along a curve, and then closes.
class SplashScreenUI : public PopUpBase {
public:
    static void Describe(Fields<SplashScreenUI>& fields);

    void InitSplash(float length) { StartRoutine(FadeLogo(length)); }
    void DestroySplash() { Object().Destroy(); }

private:
    Routine FadeLogo(float length);

    Ref<Image> m_logo;
    AnimationCurve m_curve = AnimationCurve::Linear(0, 0, 1, 1);
};

} // namespace pw
