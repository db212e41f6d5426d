#pragma once

#include "core/ui/PopUpBase.h"

namespace pw {

class UIAnimator;

/// Covers the screen while one scene is exchanged for another.
class PopUpFadeTransition : public PopUpBase {
public:
    static constexpr std::string_view PREFAB_NAME = "Prefabs/Popups/PopUpFadeTransition";
    static constexpr std::string_view CLOUD_PREFAB_NAME = "Prefabs/Popups/PopUpCloudTransition";

    static void Describe(Fields<PopUpFadeTransition>& fields);
    /// Shows one of the two templates and runs its fade.
    static void Fade(Callback<> afterFadeIn, Callback<> finished = {}, std::string_view path = PREFAB_NAME);

    /// The first callback runs while the screen is covered. A request during a fade is ignored.
    void DoFade(Callback<> afterFadeInCallback, Callback<> finishedCallBack = {});
    /// A fade ends by itself, and one cut short would leave the scene unchanged.
    bool AllowHardBackButtonPress() const override { return false; }

private:
    void OnCovered();
    void OnUncovered();

    Ref<UIAnimator> m_animator;

    Callback<> m_afterFadeIn;
    Callback<> m_finished;
    bool m_doingFade = false;
};

} // namespace pw
