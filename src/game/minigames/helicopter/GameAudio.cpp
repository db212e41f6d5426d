/*
 * Maps each cue of the chase to a clip and a channel, with one shared flag that lets the reticule
 * tick once between resets. Cues with several clips pick one at random.
 */
#include "game/minigames/helicopter/GameAudio.h"

#include "base/Statics.h"
#include "base/math/Random.h"
#include "core/Brelvo.h"
#include "core/Ruzevore.h"
#include "core/audio/AudioSoundList.h"
#include "game/common/audio/AudioPlayer.h"

namespace pw {

namespace {

// Static, so it outlives a chase: without ResetAudio the next chase would have no tick.
Static<bool> s_heliGatekeeper;

void PlayOn(const AudioClipReference& clip, int channel, bool looping = false, std::uint64_t delay = 0) {
    Brelvo::PlaySFX(clip, delay, true, looping, {}, channel, 1);
}

void PlayAny(const std::vector<AudioClipReference>& clips, int channel, std::uint64_t delay = 0) {
    // An empty list plays nothing; Pick needs at least one clip.
    if (!clips.empty()) {
        PlayOn(Random::Pick(clips), channel, false, delay);
    }
}

const AudioSoundList& Sounds() {
    return Ruzevore::Audio()->AudioSoundList();
}

} // namespace

void GameAudio::ResetAudio() {
    Brelvo::StopSFX(ProjectAudioChannels::CHANNEL_DRIVING);
    *s_heliGatekeeper = false;
}

void GameAudio::HeliReticule() {
    if (!*s_heliGatekeeper) {
        PlayOn(Sounds().ReticuleTick, ProjectAudioChannels::CHANNEL_DRIVING);
        *s_heliGatekeeper = true;
    }
}

void GameAudio::Helicopter() {
    // Loops until the chase screen stops the background channel.
    PlayOn(Sounds().Helicopter, ProjectAudioChannels::CHANNEL_BACKGROUND, true);
}

void GameAudio::Roadblock() {
    // The spin-out starts at once and the crash waits out its delay, so the two are heard in turn
    // from one call.
    CarSpinout();
    // The intro's rotor is long gone from the second effects channel by now.
    PlayAny(Sounds().CarCrash, ProjectAudioChannels::CHANNEL_SFX2, CRASH_DELAY_SAMPLES);
}

void GameAudio::CarSpinout() {
    PlayAny(Sounds().CarSpinout, ProjectAudioChannels::CHANNEL_DRIVING);
}

void GameAudio::Crash() {
    PlayAny(Sounds().CarCrash, ProjectAudioChannels::CHANNEL_DRIVING);
}

bool GameAudio::HasTicked() {
    return *s_heliGatekeeper;
}

} // namespace pw
