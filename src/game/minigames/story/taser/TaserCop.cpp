/*
 * Runs the first-person shot from drawing the taser to completing the level. Activation attaches
 * the cop to the camera and plays the draw on a copy; each fired event then casts from the camera
 * and ends in Miss or Hit. A miss can be repeated, but the first hit sets m_hasHit and blocks
 * further shots. After a hit, completion waits for the target's timeline or its own delay, while
 * OnUpdate plays the haptic bursts independently.
 */
#include "game/minigames/story/taser/TaserCop.h"

#include "core/Brelvo.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/fields/Fields.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "game/common/GameFlow.h"
#include "game/common/GameplayEvents.h"
#include "game/minigames/story/LevelRoot.h"
#include "game/minigames/story/ObjectStateCopy.h"
#include "game/minigames/story/taser/PickupDriver.h"
#include "kit/AnimatorHelper.h"

namespace pw {

namespace {

constexpr int HIT_PULSES = 15;
constexpr float HIT_PULSE_GAP = 0.1f; // seconds
constexpr float SHOT_CROSS_FADE = 0.1f;
constexpr std::string_view TASER_TARGET_LAYER = "TaserTarget";

} // namespace

PW_REGISTER(TaserCop);

void TaserCop::Describe(Fields<TaserCop>& fields) {
    fields.Add("objectStateCopy", &TaserCop::m_objectStateCopy);
    fields.Add("mainCamera", &TaserCop::m_mainCamera);
    fields.Add("shootClip", &TaserCop::m_shootClip);
    fields.Add("drawWeaponClip", &TaserCop::m_drawWeaponClip);
    fields.Add("disableRootMotion", &TaserCop::m_disableRootMotion);
}

void TaserCop::OnCreate() {
    GameplayEvents::TaserActivatedEvent.Add(this, &TaserCop::OnTaserActivated);
    GameplayEvents::TaserFiredEvent.Add(this, &TaserCop::OnTaserFired);
}

void TaserCop::OnDestroy() {
    GameplayEvents::TaserActivatedEvent.Remove(this, &TaserCop::OnTaserActivated);
    GameplayEvents::TaserFiredEvent.Remove(this, &TaserCop::OnTaserFired);
}

void TaserCop::OnStart() {
    m_cam = m_mainCamera->GetComponent<Camera>();
    m_drawWeaponAnim = m_drawWeaponClip ? m_drawWeaponClip->Name() : std::string(ANIM_HUMANOIDCHARACTER_DRAWWEAPONTOP);
    // An empty name means that there is no shot animation; Miss and Hit both test for it before
    // playing.
    m_shootWeaponAnim = m_shootClip ? m_shootClip->Name() : std::string();
}

void TaserCop::OnTaserActivated() {
    Object().SetParent(m_mainCamera);
    // Clears the local transform so that the cop sits exactly at the camera, whatever its
    // placement under the former parent.
    Object().SetLocalPosition(Vec3(0));
    Object().SetLocalRotation(NO_ROTATION);
    Object().SetLocalScale(Vec3(1));
    m_objectStateCopy->CopyObject();
    const Ref<SceneObject> copy = m_objectStateCopy->CopiedObject();
    copy->SetActive(true);
    m_animator = copy->GetComponentInChildren<AnimatorHelper>();
    if (m_animator && m_disableRootMotion && m_animator->GetAnimator()) {
        m_animator->GetAnimator()->SetApplyRootMotion(false);
    }
    // The draw animation is played only when the copy is not set to take over the original's
    // animation, which it would otherwise replace.
    if (m_animator && !m_objectStateCopy->CopyAnimation()) {
        m_animator->Play(m_drawWeaponAnim);
    }
    m_taserEnabled = true;
}

void TaserCop::OnTaserFired() {
    if (!m_taserEnabled || m_hasHit || !m_cam) {
        return;
    }
    const SceneObject& eye = m_cam->Object();
    const auto hit =
        Physics::SphereCast({eye.Position(), eye.Forward()}, CAST_RADIUS, CAST_DISTANCE, Layer(TASER_TARGET_LAYER));
    // Only the target layer is tested, and a collider without a PickupDriver above it counts as a
    // miss.
    const Ref<PickupDriver> target = hit ? hit->collider->GetComponentInParent<PickupDriver>() : nullptr;
    if (target) {
        Hit(*target);
    } else {
        Miss();
    }
}

void TaserCop::Miss() {
    if (m_shootWeaponAnim.empty() || !m_animator) {
        return;
    }
    // Returns to the draw animation with a short cross-fade after the shot, ready for another try.
    m_animator->Play(m_shootWeaponAnim,
                     {this, [this] { m_animator->Play(m_drawWeaponAnim, {}, 0, false, SHOT_CROSS_FADE); }});
}

void TaserCop::Hit(PickupDriver& target) {
    m_hasHit = true;
    if (!m_shootWeaponAnim.empty() && m_animator) {
        m_animator->Play(m_shootWeaponAnim, {}, 0, false, SHOT_CROSS_FADE);
    }
    GameplayEvents::SendTaserHitTargetEvent();
    // Must run before the timeline queries below, since it is what looks the timeline up. When it
    // returns true, the cop's copy is hidden to leave the view to the cut-scene.
    if (target.TaserHit()) {
        if (const Ref<SceneObject> copy = m_objectStateCopy->CopiedObject()) {
            copy->SetActive(false);
        }
    }
    m_doHitTargetHaptics = true;
    // Starting at a full period makes the first burst come with the next frame that advances time,
    // instead of one period later.
    m_hapticsTimer = HAPTICS_FREQUENCY;

    // The longer of the two times wins: a 4 second timeline with a wait of 1.5 completes after 4,
    // and with a wait of 6 after 6. With no timeline, a wait of 2 gives 2, and a wait of 0
    // completes at once.
    float delay = 0;
    if (target.HasTaserTimeline()) {
        delay = static_cast<float>(target.TimelineDuration());
    } else if (target.TaserWait() <= 0) {
        Complete();
        return;
    }
    StartRoutine(CompleteAfter(std::max(delay, target.TaserWait()), target));
}

Routine TaserCop::CompleteAfter(float seconds, Ref<PickupDriver> target) {
    co_await Seconds(seconds);
    // The target may have been destroyed during the wait; the level is completed either way.
    if (target) {
        target->PauseTimeline();
    }
    Complete();
}

void TaserCop::Complete() {
    GameFlow::Get()->CompleteStage(true);
    if (const Ref<LevelRoot> root = LevelRoot::Instance()) {
        root->CompleteLevel();
    }
}

void TaserCop::OnUpdate() {
    if (m_doHitTargetHaptics) {
        PlayHitHaptics();
    }
}

void TaserCop::PlayHitHaptics() {
    m_hapticsTimer += Time::DeltaTime();
    // HAPTICS_FREQUENCY serves as a period in seconds. Subtracting it, instead of zeroing the
    // timer, carries the overshoot into the next period so that the bursts do not drift. They end
    // after ON_HIT_HAPTICS_COUNT.
    if (m_hapticsTimer <= HAPTICS_FREQUENCY) {
        return;
    }
    m_hapticsTimer -= HAPTICS_FREQUENCY;
    Brelvo::TriggerHapticsBurst(HIT_PULSES, HIT_PULSE_GAP, HapticType::HEAVY);
    m_hapticsCounter += 1;
    if (m_hapticsCounter >= ON_HIT_HAPTICS_COUNT) {
        m_doHitTargetHaptics = false;
    }
}

} // namespace pw
