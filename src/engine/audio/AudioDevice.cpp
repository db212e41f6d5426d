/*
 * Plays clips through OpenAL, on the default output or on a loopback that is mixed on request.
 * Start finds or fills a buffer for the clip, attaches a new source to it and lets Change set it
 * going. Stop and Release hand the source over to a list, and a later Start deletes it once it no
 * longer plays. The context is made current for the whole process, and the calls on sources and
 * buffers act on it.
 */
#include "engine/audio/AudioDevice.h"

#include "base/Log.h"
#include "engine/audio/AudioClip.h"

#include <algorithm>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

namespace pw {
namespace {

// Not a Static: OpenAL's current context belongs to the process, not to one run of the game.
Ref<AudioDevice> s_currentDevice;

ALint StateOf(ALuint source) {
    // If the query fails, the value stays as stopped, so the voice counts as finished.
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state;
}

} // namespace

struct AudioDevice::Output {
    explicit Output(ALCdevice* opened) : device(opened) {}
    Output(const Output&) = delete;
    Output& operator=(const Output&) = delete;

    // The order matters: a context must not be current when it is destroyed, and a device cannot
    // be closed while it still has one. Either may be null when opening failed halfway.
    ~Output() {
        if (context) {
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(context);
        }
        if (device) {
            alcCloseDevice(device);
        }
    }

    ALCdevice* device;
    ALCcontext* context = nullptr;
};

std::unique_ptr<AudioDevice> AudioDevice::Open() {
    const ALCint attributes[] = {ALC_HRTF_SOFT, ALC_FALSE, 0};
    return Adopt(std::make_unique<Output>(alcOpenDevice(nullptr)), attributes);
}

std::unique_ptr<AudioDevice> AudioDevice::OpenLoopback(int sampleRate) {
    // One float for each sample in mono is the layout that Render's buffer is sized for.
    const ALCint attributes[] = {
        ALC_FREQUENCY, sampleRate, ALC_FORMAT_CHANNELS_SOFT, ALC_MONO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, 0};
    return Adopt(std::make_unique<Output>(alcLoopbackOpenDeviceSOFT(nullptr)), attributes);
}

std::unique_ptr<AudioDevice> AudioDevice::Adopt(std::unique_ptr<Output> output, const int* attributes) {
    if (output->device) {
        output->context = alcCreateContext(output->device, attributes);
    }
    if (!output->context || !alcMakeContextCurrent(output->context)) {
        Log::Info("There is no sound device, so the game is silent");
        // Whatever was opened by now is closed by the destructor of Output.
        return nullptr;
    }
    return std::unique_ptr<AudioDevice>(new AudioDevice(std::move(output)));
}

Ref<AudioDevice> AudioDevice::Current() {
    return s_currentDevice;
}

AudioDevice::AudioDevice(std::unique_ptr<Output> output) : m_output(std::move(output)) {
    s_currentDevice = this;
}

// Defined here because unique_ptr needs the complete type Output to delete it.
AudioDevice::~AudioDevice() = default;

void AudioDevice::SetSuspended(bool suspended) {
    (suspended ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(m_output->device);
}

std::vector<float> AudioDevice::Render(int sampleCount) {
    std::vector<float> samples(sampleCount);
    alcRenderSamplesSOFT(m_output->device, samples.data(), sampleCount);
    return samples;
}

AudioDevice::Voice AudioDevice::Start(const std::shared_ptr<AudioClip>& clip, const VoiceSettings& settings) {
    // Voices go before buffers, since a finished source would still hold its buffer and make it
    // look heard.
    DeleteFinishedVoices();
    DeleteUnusedBuffers();
    const ALuint buffer = BufferOf(clip);
    Voice voice = 0;
    // A clip that gave no samples has buffer 0, and the caller gets voice 0, which the other
    // methods ignore.
    if (buffer != 0) {
        alGenSources(1, &voice);
    }
    if (voice != 0) {
        alSourcei(voice, AL_BUFFER, static_cast<ALint>(buffer));
        alSourcei(voice, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
        Change(voice, settings);
    }
    return voice;
}

void AudioDevice::Change(Voice voice, const VoiceSettings& settings) {
    if (voice == 0) {
        return;
    }
    alSourcef(voice, AL_GAIN, settings.gain);
    alSourcef(voice, AL_PITCH, settings.pitch);
    alSourcei(voice, AL_LOOPING, settings.loop ? AL_TRUE : AL_FALSE);
    // Playing a source that already plays would start it over, and one that has stopped must stay
    // finished, so only new and paused sources are started. Pausing a new source has no effect; it
    // stays initial until a later Change without `paused` plays it.
    const ALint state = StateOf(voice);
    if (settings.paused) {
        alSourcePause(voice);
    } else if (state == AL_INITIAL || state == AL_PAUSED) {
        alSourcePlay(voice);
    }
}

void AudioDevice::Stop(Voice voice) {
    if (voice != 0) {
        alSourcef(voice, AL_GAIN, 0); // OpenAL ramps a change of gain
        Release(voice);
    }
}

void AudioDevice::Release(Voice voice) {
    if (voice != 0) {
        // A looping source would never finish, and so would never be deleted.
        alSourcei(voice, AL_LOOPING, AL_FALSE);
        m_released.push_back(voice);
    }
}

unsigned AudioDevice::BufferOf(const std::shared_ptr<AudioClip>& clip) {
    const auto fill = [&clip](unsigned& buffer) {
        if (const std::vector<std::int16_t> samples = clip->Decode(); !samples.empty()) {
            alGenBuffers(1, &buffer);
            alBufferData(buffer, clip->GetChannelCount() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                         static_cast<ALsizei>(std::span(samples).size_bytes()), clip->GetSampleRate());
        }
    };
    if (clip->IsInMemory()) {
        // The list holds weak pointers, so that a buffer does not keep its clip alive. An expired
        // entry locks to null and matches no clip.
        const auto found =
            std::ranges::find_if(m_passingBuffers, [&clip](const auto& entry) { return entry.first.lock() == clip; });
        if (found != m_passingBuffers.end()) {
            return found->second;
        }
        unsigned buffer = 0;
        fill(buffer);
        m_passingBuffers.emplace_back(clip, buffer);
        return buffer;
    }
    // The map owns its clips, so their buffers are kept for later plays. A damaged file leaves 0
    // in its entry, so it is decoded and logged once, not at every start.
    const auto [entry, isNew] = m_buffers.try_emplace(clip, 0);
    if (isNew) {
        fill(entry->second);
    }
    return entry->second;
}

void AudioDevice::DeleteFinishedVoices() {
    // The predicate is applied exactly once to each element, so deleting the source inside it is
    // sound. A voice released while paused is not playing either, and goes at the next Start.
    std::erase_if(m_released, [](Voice voice) {
        const bool isFinished = StateOf(voice) != AL_PLAYING;
        if (isFinished) {
            alDeleteSources(1, &voice);
        }
        return isFinished;
    });
}

/// A clip that is gone has no playback left, but a voice that was given up may still be fading out of its buffer.
void AudioDevice::DeleteUnusedBuffers() {
    std::erase_if(m_passingBuffers, [this](const std::pair<std::weak_ptr<AudioClip>, unsigned>& entry) {
        // OpenAL refuses to delete a buffer that is attached to a source. Only released voices are
        // searched, so whoever holds a voice must keep its clip until giving the voice up.
        const bool isHeard = std::ranges::any_of(m_released, [&entry](Voice voice) {
            ALint buffer = 0;
            alGetSourcei(voice, AL_BUFFER, &buffer);
            return static_cast<unsigned>(buffer) == entry.second;
        });
        const bool isUnused = entry.first.expired() && !isHeard;
        if (isUnused && entry.second != 0) {
            alDeleteBuffers(1, &entry.second);
        }
        return isUnused;
    });
}

} // namespace pw
