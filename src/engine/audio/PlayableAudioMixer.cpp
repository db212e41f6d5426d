/*
 * Starts and stops the sound of one bound audio track as its timeline moves. Evaluate looks for a
 * clip in force and calls StartSound or StopSound, which use the game's output if one is set and
 * otherwise an AudioSource on the track's target. Between frames, m_playing and the stop flag and
 * channel of the clip that started the sound carry the state.
 */
#include "engine/audio/PlayableAudioMixer.h"

#include "base/Statics.h"
#include "engine/audio/AudioSource.h"

namespace pw {
namespace {

Static<Ref<TimelineSoundOutput>> s_output;

} // namespace

void TimelineSoundOutput::Set(Ref<TimelineSoundOutput> output) {
    *s_output = output;
}

TimelineSoundOutput* TimelineSoundOutput::Get() {
    return s_output->Get();
}

PlayableAudioMixer::PlayableAudioMixer(SceneObject& object, const std::vector<PlayableAudioAsset>& clips,
                                       float duration)
    : m_object(object), m_duration(duration) {
    for (const PlayableAudioAsset& clip : clips) {
        m_inputs.emplace_back(clip);
    }
}

void PlayableAudioMixer::Evaluate(double /*from*/, double to) {
    const auto weighted =
        std::ranges::find_if(m_inputs, [&](const PlayableAudio& i) { return i.placement.Covers(to, m_duration); });
    if (weighted != m_inputs.end()) {
        // Clips from 0 to 2 and from 2 to 4 seconds thus give one start, with the sound and volume
        // of the first.
        if (!m_playing) {
            StartSound(*weighted);
        }
    } else if (m_playing && m_stopOnTrackEnd) {
        StopSound();
    }
}

void PlayableAudioMixer::Stop() {
    if (m_playing && m_stopOnTrackEnd) {
        StopSound();
    }
    // The next play starts afresh, as with a mixer of its own.
    m_playing = false;
}

void PlayableAudioMixer::StartSound(const PlayableAudio& input) {
    m_playing = true;
    // Kept here because the sound may have to stop when no clip is in force to ask.
    m_stopOnTrackEnd = input.stopOnTrackEnd;
    m_channel = input.channel;
    if (TimelineSoundOutput* output = TimelineSoundOutput::Get()) {
        output->Play(input.audio, input.volume, input.channel, input.looping);
        return;
    }
    if (!m_source && m_object) {
        m_source = m_object->GetOrAddComponent<AudioSource>();
    }
    if (m_source) {
        m_source->SetClip(input.audio);
        m_source->SetVolume(input.volume);
        m_source->SetLooping(input.looping);
        m_source->Play();
    }
}

void PlayableAudioMixer::StopSound() {
    m_playing = false;
    if (TimelineSoundOutput* output = TimelineSoundOutput::Get()) {
        output->Stop(m_channel);
    } else if (m_source) {
        // This ends any one-shots on the same source as well.
        m_source->Stop();
    }
}

} // namespace pw
