/*
 * Turns sound names into clips played on fixed channels, and drives two mixer parameters, the
 * volume and the driving pitch. Play sends most names through a table and three through methods
 * with behaviour of their own. The sound list, the collision counter and the scanner's quiet time
 * are shared by all callers, and Setup has to fill the list first.
 */
#include "game/common/audio/AudioPlayer.h"

#include "base/math/Random.h"
#include "core/Brelvo.h"
#include "core/Ruzevore.h"
#include "core/audio/AudioSoundList.h"
#include "core/scene/CoroutineHelper.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/scene/Time.h"
#include "game/common/Tuning.h"
#include "kit/tween/BVEase.h"

namespace pw {

namespace {

using enum AudioPlayer::Sounds;
using enum ProjectAudioChannels::Channels;
using ClipField = AudioClipReference AudioSoundList::*;

constexpr double SCANNER_STARTED_WAIT = 0.5;
// Decibels, as the mixer's volume is: 0 leaves the level unchanged and -80 is practically silent.
constexpr float SILENT_DECIBELS = -80;

struct SoundEntry {
    AudioPlayer::Sounds sound;
    ClipField clip;
    int channel;
    bool loops = false;
};

// Holds pointers to members, not clips, so the table can be constant while the clip is read from
// the list at the moment of playing.
constexpr SoundEntry SOUND_TABLE[] = {
    {MENU_PURCHASE, &AudioSoundList::purchase, CHANNEL_UI},
    {MENU_CHANGE_PARTS, &AudioSoundList::changeParts, CHANNEL_UI},
    {MENU_SWITCH_TABS, &AudioSoundList::switchTabs, CHANNEL_UI},
    {MENU_CORRECT_CHOICE, &AudioSoundList::correctChoice, CHANNEL_UI},
    {MENU_INCORRECT_CHOICE, &AudioSoundList::incorrectChoice, CHANNEL_UI},
    {MENU_NEUTRAL_CHOICE, &AudioSoundList::neutralChoice, CHANNEL_UI},
    {MENU_COLLECT_MONEY, &AudioSoundList::collectMoney, CHANNEL_UI},
    {MENU_UNLOCK_NEW_ACTION, &AudioSoundList::unlockNewAction, CHANNEL_UI},
    {MENU_MULTIPLY_EARNINGS, &AudioSoundList::multiplyEarnings, CHANNEL_UI},
    {PATROL_SCAN_COMPLETE, &AudioSoundList::scanComplete, CHANNEL_UI},
    {PATROL_NORMAL_DRIVING, &AudioSoundList::normalDriving3, CHANNEL_DRIVING, true},
    {PATROL_LET_GO, &AudioSoundList::letGo, CHANNEL_EVENT},
    {PURSUIT_CAR_SIRENS, &AudioSoundList::carSirens, CHANNEL_BACKGROUND, true},
    {PURSUIT_BANK_ROBBER_CAR, &AudioSoundList::bankRobberCar, CHANNEL_EVENT},
    {PURSUIT_BANK_ROBBER_RADIO, &AudioSoundList::bankRobberRadio, CHANNEL_EVENT},
    {PURSUIT_HELICOPTER, &AudioSoundList::helicopter, CHANNEL_EVENT, true},
    {INTERROGATION_ARREST, &AudioSoundList::arrest, CHANNEL_EVENT},
    {INTERROGATION_FINE, &AudioSoundList::fine, CHANNEL_EVENT},
    {INTERROGATION_ACCEPT_BRIBE, &AudioSoundList::acceptBribe, CHANNEL_EVENT},
    {INTERROGATION_CAR_IDLE, &AudioSoundList::carIdle, CHANNEL_DRIVING},
    {AMBIENT_DAY_COMPLETE, &AudioSoundList::dayComplete, CHANNEL_UI},
};

constexpr std::array COLLISIONS{&AudioSoundList::collision1, &AudioSoundList::collision2, &AudioSoundList::collision3};
constexpr std::array PULL_OVERS{&AudioSoundList::pullOver1, &AudioSoundList::pullOver2, &AudioSoundList::pullOver3};

Static<AudioSoundList> s_audioList;
Static<std::size_t> s_collisionCounter;
Static<double> s_scannerQuietUntil;

void PlayListed(ClipField clip, int channel, bool loops = false) {
    Brelvo::PlaySFX((*s_audioList).*clip, 0, true, loops, {}, channel);
}

void SetMixerParameter(std::string_view name, float value) {
    // The mixer is optional in the sound list; without one the parameter is dropped.
    if (s_audioList->audioMixer) {
        s_audioList->audioMixer->SetFloat(name, value);
    }
}

Routine GlidePitch(float from, float to, float seconds) {
    // The test for seconds above zero prevents a division by zero: a glide of no length goes
    // straight to the target.
    for (float elapsed = 0; elapsed <= seconds && seconds > 0;) {
        elapsed += Time::DeltaTime();
        AudioPlayer::UpdateDrivingPitch(LerpUnclamped(from, to, BVEase::EaseInOutSine(elapsed / seconds)));
        co_await NextFrame();
    }
    // The last step can pass the end: with 0.4-second frames a one-second glide reaches 1.2. This
    // call settles the pitch on the exact target.
    AudioPlayer::UpdateDrivingPitch(to);
}

} // namespace

void AudioPlayer::Setup() {
    *s_audioList = Ruzevore::Audio()->AudioSoundList();
}

void AudioPlayer::Play(Sounds sound) {
    switch (sound) {
    case PATROL_SCAN_STARTED: PlayScannerStarted(); break;
    case PURSUIT_CAR_COLLISION: PlayCollision(); break;
    case INTERROGATION_LEAVE_INTERROGATION: LerpInterrogationDriveAwayPitch(); break;
    default: {
        // The result of the search is used without a test, so each sound needs either a row in the
        // table or a case above.
        const SoundEntry& entry = *std::ranges::find(SOUND_TABLE, sound, &SoundEntry::sound);
        PlayListed(entry.clip, entry.channel, entry.loops);
    }
    }
}

void AudioPlayer::Stop(int channel) {
    Brelvo::StopSFX(channel);
}

void AudioPlayer::EnableAudio(bool audioEnabled) {
    SetMixerParameter("Volume", audioEnabled ? 0 : SILENT_DECIBELS);
}

// Works on the listener's volume, while EnableAudio works on the mixer's, so sound is heard only
// when both let it through.
void AudioPlayer::MatchListenerToSoundSwitch() {
    AudioListener::SetVolume(Ruzevore::Audio()->SFXEnabled() ? 1 : 0);
}

// Car speed and the drive-away glide both write this one parameter, so whichever writes last sets
// the pitch.
void AudioPlayer::UpdateDrivingPitch(float value) {
    SetMixerParameter("DrivingPitch", value);
}

void AudioPlayer::UpdateCarAudio(float speed) {
    const GameplaySettings& tuning = LocalTuning();
    // With the default tuning, speed 35 lies halfway between 20 and 50, which gives share 0.5 and
    // a pitch of 1.025, halfway between 0.9 and 1.15.
    const float share = InverseLerp(tuning.audioMinSpeed, tuning.audioMaxSpeed, speed);
    UpdateDrivingPitch(Lerp(tuning.audioMinDrivingPitch, tuning.audioMaxDrivingPitch, share));
}

void AudioPlayer::LerpInterrogationDriveAwayPitch() {
    const GameplaySettings& tuning = LocalTuning();
    // The glide needs many frames and this class has no component to run it on, so the helper
    // does.
    CoroutineHelper::Run(GlidePitch(tuning.interrogationIdlePitch, tuning.interrogationDriveAwayPitch,
                                    tuning.interrogationPitchLerpTime));
}

void AudioPlayer::PlayScannerStarted() {
    // A call that comes too early is dropped and does not extend the wait: after a sound at 10.0,
    // one at 10.3 is ignored and one at 10.5 plays.
    if (Time::Now() >= *s_scannerQuietUntil) {
        *s_scannerQuietUntil = Time::Now() + SCANNER_STARTED_WAIT;
        PlayListed(&AudioSoundList::scanStarted, CHANNEL_UI);
    }
}

void AudioPlayer::PlayCollision() {
    // The counter rises after use, so calls take indices 0, 1, 2 and then 0 again.
    PlayListed(COLLISIONS[(*s_collisionCounter)++ % COLLISIONS.size()], CHANNEL_EVENT);
}

void AudioPlayer::PlayPullOver() {
    PlayListed(Random::Pick(PULL_OVERS), CHANNEL_EVENT);
}

} // namespace pw
