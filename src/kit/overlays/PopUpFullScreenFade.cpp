/*
 * Chains animations on one animator, each step waiting for the end of the one before. DoFade
 * covers through DoUpFade, reports, uncovers, and leaves the rest to FinishFade. DoUpFade and
 * DoDownFade are the two halves for separate use, and neither reads nor sets m_doingFade.
 */
#include "kit/overlays/PopUpFullScreenFade.h"

#include "core/ui/UIAnimator.h"
#include "engine/fields/Fields.h"

namespace pw {

PW_REGISTER(PopUpFullScreenFade);

void PopUpFullScreenFade::Describe(Fields<PopUpFullScreenFade>& fields) {
    fields.Inherit<PopUpBase>();
    fields.Add("animator", &PopUpFullScreenFade::m_animator);
}

void PopUpFullScreenFade::DoFade(Callback<> afterFadeInCallback, Callback<> finishedCallBack) {
    // Tests and sets the flag in one step; neither callback of an ignored call is run.
    if (std::exchange(m_doingFade, true)) {
        return;
    }
    const auto uncover = [this, covered = std::move(afterFadeInCallback), finished = std::move(finishedCallBack)] {
        covered();
        m_animator->PlayAnimation(ANIM_FADEOUT, {this, [this, finished] { FinishFade(finished); }});
    };
    DoUpFade({this, uncover});
}

void PopUpFullScreenFade::FinishFade(const Callback<>& finished) {
    m_animator->PlayAnimation(ANIM_IDLE);
    m_doingFade = false;
    finished();
    Close();
}

void PopUpFullScreenFade::DoUpFade(Callback<> afterFadeInCallback) {
    m_animator->PlayAnimation(ANIM_FADEIN, std::move(afterFadeInCallback));
}

void PopUpFullScreenFade::DoDownFade(Callback<> afterFadeInCallback, bool close) {
    const auto leave = [this, uncovered = std::move(afterFadeInCallback), close] {
        // Runs first, while the popup has been neither closed nor destroyed.
        uncovered();
        if (close) {
            Close();
        } else {
            Object().Destroy();
        }
    };
    m_animator->PlayAnimation(ANIM_FADEOUT, {this, leave});
}

} // namespace pw
