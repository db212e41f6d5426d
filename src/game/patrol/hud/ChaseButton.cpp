/*
 * Runs the chase offer's countdown, which starts afresh each time the button is enabled, and calls
 * back when it runs out. Config supplies that callback, so it has to come before the countdown
 * ends. Two things hold the timer: a pointer that is still down and an advert in progress.
 */
#include "game/patrol/hud/ChaseButton.h"

#include "core/events/AdEvents.h"
#include "engine/fields/Fields.h"
#include "engine/input/Input.h"
#include "engine/scene/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/graphics/Image.h"
#include "game/common/Tuning.h"

namespace pw {

PW_REGISTER(ChaseButton);

void ChaseButton::Describe(Fields<ChaseButton>& fields) {
    fields.Add("fill", &ChaseButton::m_fill);
    fields.Add("bankRobberAssets", &ChaseButton::m_bankRobberAssets);
    fields.Add("speechBlurb", &ChaseButton::m_speechBlurb);
}

void ChaseButton::OnCreate() {
    AdEvents::AdStartedShow.Add(this, [this] { ++m_pauseCounter; });
    AdEvents::AdShown.Add(this, &ChaseButton::OnAdvertOver);
    AdEvents::AdFailedShow.Add(this, &ChaseButton::OnAdvertOver);
}

void ChaseButton::Config(Callback<> timerRanOut) {
    m_callback = std::move(timerRanOut);
    // Config clears the robber state, so SetRobber(true) has to come after it.
    SetRobber(false);
}

void ChaseButton::SetRobber(bool robber) {
    m_robber = robber;
    if (m_bankRobberAssets) {
        m_bankRobberAssets->SetActive(robber);
    }
}

void ChaseButton::OnEnable() {
    m_timer = 0;
    m_fill->SetFillAmount(1);
    SetOffered(!Input::GetPointer().isDown);
}

void ChaseButton::OnUpdate() {
    if (m_waitsForRelease) {
        if (Input::GetPointer().isDown) {
            return;
        }
        SetOffered(true);
    }
    if (m_pauseCounter > 0) {
        return;
    }
    m_timer += Time::DeltaTime();
    // With a chaseButtonTime of 4 seconds, the fill stands at 0.75 after 1 second.
    m_fill->SetFillAmount(1 - InverseLerp(0, LocalTuning().chaseButtonTime, m_timer));
    if (m_timer >= LocalTuning().chaseButtonTime) {
        // The callback runs while the button is still active; only then does the button switch
        // itself off.
        m_callback();
        Object().SetActive(false);
    }
}

void ChaseButton::SetOffered(bool offered) {
    m_waitsForRelease = !offered;
    const Ref<CanvasGroup> group = Object().GetOrAddComponent<CanvasGroup>();
    // Hidden by alpha rather than by deactivating the object, because OnUpdate must go on running
    // to notice the release.
    group->SetAlpha(offered ? 1.f : 0.f);
    group->SetInteractable(offered);
    group->SetBlocksPointer(offered);
    ShowBlurb(offered);
}

void ChaseButton::ShowBlurb(bool show) {
    if (m_speechBlurb) {
        m_speechBlurb->SetActive(show);
    }
}

} // namespace pw
