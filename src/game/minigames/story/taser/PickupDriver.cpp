/*
 * Makes the driver react to the taser. Activation creates the copy and finds its animator;
 * TaserHit then picks one of two outcomes and tells the caller which. TaserCop calls TaserHit
 * first and asks for the timeline and its duration afterwards, because m_taseredTimeline is looked
 * up only at the hit.
 */
#include "game/minigames/story/taser/PickupDriver.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/fields/Fields.h"
#include "engine/timeline/TimelinePlayer.h"
#include "game/common/GameplayEvents.h"
#include "game/minigames/story/LevelRoot.h"
#include "game/minigames/story/ObjectStateCopy.h"
#include "game/minigames/story/TimelinesController.h"
#include "kit/AnimatorHelper.h"

namespace pw {

PW_REGISTER(PickupDriver);

void PickupDriver::Describe(Fields<PickupDriver>& fields) {
    fields.Add("objectStateCopy", &PickupDriver::m_objectStateCopy);
    fields.Add("particlesObj", &PickupDriver::m_particlesObj);
    fields.Add("animClip", &PickupDriver::m_animClip);
    fields.Add("disableRootMotion", &PickupDriver::m_disableRootMotion);
    fields.Add("taserWait", &PickupDriver::m_taserWait);
}

void PickupDriver::OnCreate() {
    GameplayEvents::TaserActivatedEvent.Add(this, &PickupDriver::OnTaserActivated);
}

void PickupDriver::OnDestroy() {
    GameplayEvents::TaserActivatedEvent.Remove(this, &PickupDriver::OnTaserActivated);
}

void PickupDriver::OnTaserActivated() {
    m_objectStateCopy->CopyObject();
    const Ref<SceneObject> copy = m_objectStateCopy->CopiedObject();
    // Stays null when there is no copy or it has no AnimatorHelper; TaserHit then skips the
    // animation but still shows the particles.
    m_animator = copy ? copy->GetComponentInChildren<AnimatorHelper>() : nullptr;
}

bool PickupDriver::TaserHit() {
    const Ref<LevelRoot> root = LevelRoot::Instance();
    m_taseredTimeline = root && root->TimelineController() ? root->TimelineController()->CurrentStageTazerEndTimeline()
                                                           : Ref<TimelinePlayer>();
    if (m_taseredTimeline) {
        m_taseredTimeline->Play();
        if (const Ref<SceneObject> copy = m_objectStateCopy->CopiedObject()) {
            // The timeline takes over the scene, so the copy is hidden to keep a second driver
            // from standing in it.
            copy->SetActive(false);
        }
        return true;
    }
    // A clip set on the component overrides the default animation name.
    const std::string shock = m_animClip ? m_animClip->Name() : std::string(ANIM_CHARACTER_ELETTRICUTED);
    if (m_animator) {
        if (m_disableRootMotion && m_animator->GetAnimator()) {
            // Without root motion the animation cannot move the copy away from where it stands.
            m_animator->GetAnimator()->SetApplyRootMotion(false);
        }
        m_animator->Play(shock);
    }
    if (m_particlesObj) {
        m_particlesObj->SetActive(true);
    }
    return false;
}

double PickupDriver::TimelineDuration() const {
    // Zero both before a hit and when the stage has no taser timeline.
    return m_taseredTimeline ? m_taseredTimeline->Duration() : 0;
}

void PickupDriver::PauseTimeline() {
    if (m_taseredTimeline) {
        m_taseredTimeline->Pause();
    }
}

} // namespace pw
