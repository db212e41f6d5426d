/*
 * Plays a fade in, runs a callback while the screen is covered, fades out again and closes the
 * popup. Each step starts from the end of the animation before it: DoFade, then OnCovered, then
 * OnUncovered.
 */
#include "game/common/screens/PopUpFadeTransition.h"

#include "core/ui/UIAnimator.h"
#include "engine/fields/Fields.h"

namespace pw {

namespace {

// Both templates are driven by these names, so the animator of each needs all three.
constexpr std::string_view ANIM_FADEIN = "FadeIn";
constexpr std::string_view ANIM_FADEOUT = "FadeOut";
constexpr std::string_view ANIM_IDLE = "Idle";

} // namespace

PW_REGISTER(PopUpFadeTransition);

void PopUpFadeTransition::Describe(Fields<PopUpFadeTransition>& fields) {
    fields.Inherit<PopUpBase>();
    fields.Add("animator", &PopUpFadeTransition::m_animator);
}

void PopUpFadeTransition::Fade(Callback<> afterFadeIn, Callback<> finished, std::string_view path) {
    ShowPopup<PopUpFadeTransition>(path)->DoFade(std::move(afterFadeIn), std::move(finished));
}

void PopUpFadeTransition::DoFade(Callback<> afterFadeInCallback, Callback<> finishedCallBack) {
    // The exchange sets the flag and tells whether it was set before; a request that comes during
    // a fade loses both its callbacks.
    if (!std::exchange(m_doingFade, true)) {
        m_afterFadeIn = std::move(afterFadeInCallback);
        m_finished = std::move(finishedCallBack);
        m_animator->PlayAnimation(ANIM_FADEIN, {this, &PopUpFadeTransition::OnCovered});
    }
}

void PopUpFadeTransition::OnCovered() {
    // Played first, so that a fault in the callback cannot leave the screen covered for good.
    m_animator->PlayAnimation(ANIM_FADEOUT, {this, &PopUpFadeTransition::OnUncovered});
    m_afterFadeIn.CallOnce();
}

void PopUpFadeTransition::OnUncovered() {
    m_animator->PlayAnimation(ANIM_IDLE);
    m_doingFade = false;
    m_finished.CallOnce();
    Close();
}

} // namespace pw
