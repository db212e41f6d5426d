/*
 * Plays the helicopter's part in a VIP level as a chain of events. The level's start plays the
 * intro animation, whose end sends VIPReady; this class hears that event too and switches to the
 * selling shot. A refusal switches back, plays the outro and declines the level. Two routines set
 * the volume of the rotor's channel from the animator's progress, so at most one of them may run
 * at a time.
 */
#include "game/minigames/helicopter/ChopperIntro.h"

#include "core/Brelvo.h"
#include "core/Ruzevore.h"
#include "core/audio/AudioSoundList.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/fields/Fields.h"
#include "game/common/GameplayEvents.h"
#include "game/common/LevelFlow.h"
#include "game/common/Tuning.h"
#include "game/common/audio/AudioPlayer.h"
#include "game/patrol/cameras/CameraManager.h"
#include "game/patrol/player/PlayerCar.h"
#include "game/patrol/traffic/CarManager.h"
#include "kit/AnimatorHelper.h"

namespace pw {

namespace {

constexpr int ROTOR_CHANNEL = ProjectAudioChannels::CHANNEL_SFX2;

} // namespace

PW_REGISTER(ChopperIntro);

void ChopperIntro::Describe(Fields<ChopperIntro>& fields) {
    fields.Add("animator", &ChopperIntro::m_animator);
    fields.Add("camLookAt", &ChopperIntro::m_camLookAt);
}

void ChopperIntro::OnCreate() {
    GameplayEvents::GameStarted.Add(this, &ChopperIntro::OnGameStarted);
    GameplayEvents::VIPReady.Add(this, &ChopperIntro::OnVIPReady);
    GameplayEvents::VIPNoThanks.Add(this, &ChopperIntro::OnVIPNoThanks);
}

void ChopperIntro::OnStart() {
    if (const Ref<VirtualCamera> shot = CameraManager::Instance()->GetCamera(CameraManager::CameraLocation::VIP_SELL)) {
        shot->lookAt = m_camLookAt;
        shot->follow = m_camLookAt;
    }
}

void ChopperIntro::OnUpdate() {
    if (const Ref<PlayerCar> car = CarManager::GetCurrentPlayerCar()) {
        // The object sits on the player's car in each frame, so the whole scene travels along the
        // road with it.
        Object().SetPosition(car->Object().Position());
    }
}

void ChopperIntro::OnGameStarted() {
    if (!LevelFlow::Get()->IsVIPLevel()) {
        return;
    }
    Brelvo::PlaySFX(Ruzevore::Audio()->AudioSoundList().helicopter, 0, true, true, {}, ROTOR_CHANNEL, 1);
    Brelvo::SetChannelVolume(ROTOR_CHANNEL, 0); // the fade takes it up from the intro's first frame
    m_animator->Play(ANIM_INTRO, {this, [] { GameplayEvents::SendVIPReadyEvent(); }});
    StartRoutine(FadeIn());
}

Routine ChopperIntro::UntilShowing(std::string_view state) {
    // A missing animator also ends the wait, so the routine cannot hang on it. The view is read
    // over many frames, so its text must outlive the wait; both callers pass class constants.
    co_await Until([this, state] { return !m_animator || m_animator->GetCurrentStateName() == state; });
}

Routine ChopperIntro::FadeIn() {
    co_await UntilShowing(ANIM_INTRO);
    // Below any real progress, so the first pass cannot be taken for a restart.
    float last = -1;
    while (m_animator) {
        const float time = Clamp01(m_animator->GetCurrentStateNormalisedTime());
        // Progress that falls means that the animator has gone on to another state. After 0.98, a
        // reading of 0.02 ends the fade and leaves the volume at 0.98 instead of dropping it.
        if (time < last) {
            break;
        }
        Brelvo::SetChannelVolume(ROTOR_CHANNEL, time);
        if (time >= 1) {
            break;
        }
        last = time;
        co_await NextFrame();
    }
}

Routine ChopperIntro::FadeOut() {
    co_await UntilShowing(ANIM_OUTRO);
    float volume = 1;
    while (volume > 0 && m_animator) {
        volume = 1 - Clamp01(m_animator->GetCurrentStateNormalisedTime());
        Brelvo::SetChannelVolume(ROTOR_CHANNEL, volume);
        co_await NextFrame();
    }
    // Stopped before the volume goes back up, or the rotor could be heard again at full. The
    // volume must go back, since the chase plays its crash on this same channel.
    Brelvo::StopSFX(ROTOR_CHANNEL);
    Brelvo::SetChannelVolume(ROTOR_CHANNEL, 1);
}

void ChopperIntro::OnVIPReady() {
    GameplayEvents::SendForceCarsToSameSpeed(true, LocalTuning().defaultPlayerSpeed);
    CameraManager::Instance()->ChangeCam(CameraManager::CameraLocation::VIP_SELL);
}

void ChopperIntro::OnVIPNoThanks() {
    CameraManager::Instance()->ChangeCam(CameraManager::CameraLocation::CAR_PATROL);
    m_animator->Play(ANIM_OUTRO);
    // A fade-in that is still running would write to the same channel as the fade-out and fight
    // it.
    StopAllRoutines();
    StartRoutine(FadeOut());
    LevelFlow::Get()->DeclineVIPLevel();
}

} // namespace pw
