/*
 * Plays and freezes the animators, timelines and videos under the root objects as touches come in.
 * OnCreate collects them once; Play and Stop then ramp each animator's own speed, but steer
 * running timelines through the time scale. Both ramps count unscaled time, so they still advance
 * while the scale is 0. Once the level is complete, touches are ignored.
 */
#include "game/flow/capture/CPIAnimationPlayer.h"

#include "engine/animation/Animator.h"
#include "engine/fields/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/timeline/TimelinePlayer.h"
#include "engine/video/VideoPlayer.h"
#include "game/flow/capture/CPIScreens.h"

namespace pw {

PW_REGISTER(CPIAnimationPlayer);

void CPIAnimationPlayer::Describe(Fields<CPIAnimationPlayer>& fields) {
    fields.Add("rootObjects", &CPIAnimationPlayer::m_rootObjects);
    fields.Add("playStopTime", &CPIAnimationPlayer::m_playStopTime);
}

void CPIAnimationPlayer::OnCreate() {
    TouchArea::Input.Add(this, &CPIAnimationPlayer::OnInput);
    CPICompletedEvent::CPILevelComplete.Add(this, &CPIAnimationPlayer::OnLevelComplete);
    for (const Ref<SceneObject>& root : m_rootObjects) {
        if (!root) {
            continue;
        }
        // Inactive objects are included, so that those switched on later in the footage obey the
        // touches too.
        for (const Ref<Animator>& animator : root->GetComponentsInChildren<Animator>(Inactive::INCLUDE)) {
            m_animators.push_back(animator);
        }
        for (const Ref<TimelinePlayer>& director : root->GetComponentsInChildren<TimelinePlayer>(Inactive::INCLUDE)) {
            m_directors.push_back(director);
        }
        for (const Ref<VideoPlayer>& video : root->GetComponentsInChildren<VideoPlayer>(Inactive::INCLUDE)) {
            m_videos.push_back(video);
        }
    }
    // With a time of 0 the ramps go straight to their end value, so the animators start out
    // frozen. The scale is then put back to 1, in case an earlier Stop left it at 0.
    Stop(0);
    Time::SetScale(1);
}

void CPIAnimationPlayer::OnDestroy() {
    TouchArea::Input.Remove(this, &CPIAnimationPlayer::OnInput);
    CPICompletedEvent::CPILevelComplete.Remove(this, &CPIAnimationPlayer::OnLevelComplete);
}

void CPIAnimationPlayer::OnInput(TouchArea::PressType press) {
    if (!m_enabled) {
        return;
    }
    press == TouchArea::PressType::DOWN ? Play(m_playStopTime) : Stop(m_playStopTime);
}

void CPIAnimationPlayer::Play(float time) {
    for (const Ref<Animator>& animator : m_animators) {
        StartRoutine(RampSpeed(animator, 0, 1, time));
    }
    // The first Play starts the timelines. Stop leaves m_playing true and the timelines unpaused,
    // so later calls only need to raise the time scale again.
    if (!m_playing) {
        for (const Ref<TimelinePlayer>& director : m_directors) {
            if (director) {
                director->Play();
            }
        }
    } else if (!m_directors.empty()) {
        StartRoutine(RampTimeScale(0, 1, time));
    }
    for (const Ref<VideoPlayer>& video : m_videos) {
        if (video) {
            video->Play();
        }
    }
    m_playing = true;
}

void CPIAnimationPlayer::Stop(float time) {
    for (const Ref<Animator>& animator : m_animators) {
        StartRoutine(RampSpeed(animator, 1, 0, time));
    }
    if (m_playing && !m_directors.empty()) {
        StartRoutine(RampTimeScale(1, 0, time));
    }
    for (const Ref<VideoPlayer>& video : m_videos) {
        if (video) {
            video->Pause();
        }
    }
}

Routine CPIAnimationPlayer::RampSpeed(Ref<Animator> animator, float from, float to, float seconds) {
    // Half-way through a ramp from 0 to 1 the speed is 0.5. When seconds is 0 the loop is skipped,
    // which also avoids the division by zero. The animator is tested each frame because it can
    // disappear during the wait.
    for (float elapsed = 0; elapsed < seconds; elapsed += Time::UnscaledDeltaTime()) {
        if (animator) {
            animator->SetSpeed(from + (to - from) * elapsed / seconds);
        }
        co_await NextFrame();
    }
    if (animator) {
        animator->SetSpeed(to);
    }
}

Routine CPIAnimationPlayer::RampTimeScale(float from, float to, float seconds) {
    for (float elapsed = 0; elapsed < seconds; elapsed += Time::UnscaledDeltaTime()) {
        Time::SetScale(from + (to - from) * elapsed / seconds);
        co_await NextFrame();
    }
    // The loop ends without reaching the target, so the exact value is set here.
    Time::SetScale(to);
}

} // namespace pw
