#pragma once

#include "core/ui/PopUpBase.h"

namespace pw {

/// Covers the screen while something changes behind it.
class PopUpFullScreenFade : public PopUpBase {
public:
    static constexpr std::string_view PREFAB_NAME = "Prefabs/Popups/PopUpFullScreenFade";
    static constexpr std::string_view ANIM_IDLE = "Idle";
    static constexpr std::string_view ANIM_FADEIN = "FadeIn";
    static constexpr std::string_view ANIM_FADEOUT = "FadeOut";

    static void Describe(Fields<PopUpFullScreenFade>& fields);

    /// Covers, uncovers and closes. While it is doing so, another call is ignored.
    void DoFade(Callback<> afterFadeInCallback, Callback<> finishedCallBack = {});
    /// Covers, and stays.
    void DoUpFade(Callback<> afterFadeInCallback);
    /// Uncovers and goes. Without `close` it goes silently, and whoever opened it is not called back.
    void DoDownFade(Callback<> afterFadeInCallback, bool close = true);
    /// A fade ends by itself, and one cut short would leave its callers waiting.
    bool AllowHardBackButtonPress() const override { return false; }

private:
    void FinishFade(const Callback<>& finished);

    Ref<UIAnimator> m_animator;
    bool m_doingFade = false;
};

} // namespace pw
