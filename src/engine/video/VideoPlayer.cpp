/*
 * Decodes a video picture by picture into a texture and plays its sound beside it. Prepare opens
 * the decoder and shows the first picture, Play starts the clock, and OnUpdate turns the time
 * played into a frame number for ShowFrame to decode up to. m_frame is the last picture decoded,
 * or -1 before the first, and goes back together with m_time when the video starts over or stops.
 * The sound is one clip, started with the first picture and not steered by the later ones.
 */
#include "engine/video/VideoPlayer.h"

#include "base/Log.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/fields/Fields.h"
#include "engine/render/Texture.h"
#include "engine/scene/Time.h"
#include "platform/Platform.h"

#include <cmath>

namespace pw {

PW_REGISTER(VideoPlayer);

void VideoPlayer::Describe(Fields<VideoPlayer>& fields) {
    fields.Add("url", &VideoPlayer::m_url);
    fields.Add("playOnEnable", &VideoPlayer::m_playOnEnable);
    fields.Add("loop", &VideoPlayer::m_loop);
    fields.Add("playbackSpeed", &VideoPlayer::m_playbackSpeed);
    fields.Add("timeUpdateMode", &VideoPlayer::m_timeUpdateMode);
    fields.Add("targetTexture", &VideoPlayer::m_targetTexture);
    fields.Add("audioOutputMode", &VideoPlayer::m_audioOutputMode);
    fields.Add("targetAudioSource", &VideoPlayer::m_targetAudioSource);
    fields.Action("Prepare", &VideoPlayer::Prepare);
    fields.Action("Play", &VideoPlayer::Play);
    fields.Action("Pause", &VideoPlayer::Pause);
    fields.Action("Stop", &VideoPlayer::Stop);
}

void VideoPlayer::SetUrl(std::string url) {
    if (url != m_url) {
        // Stop lets go of the old decoder, so that the next Prepare opens the new address.
        Stop();
        m_url = std::move(url);
    }
}

void VideoPlayer::SetAudioOutputMode(AudioOutputMode mode) {
    if (mode != m_audioOutputMode) {
        // The old output is silenced while the mode still names it. Sound starts only with the
        // first picture, so a video that is playing stays silent until it next begins again.
        StopSound();
        m_audioOutputMode = mode;
    }
}

void VideoPlayer::EnableAudioTrack(int track, bool enabled) {
    // Track 0 is the only one handled; calls for others change nothing.
    if (track == 0 && enabled != m_isTrackEnabled) {
        StopSound();
        m_isTrackEnabled = enabled;
    }
}

Ref<AudioSource> VideoPlayer::GetTargetAudioSource(int track) const {
    return track == 0 ? m_targetAudioSource : Ref<AudioSource>();
}

void VideoPlayer::SetTargetAudioSource(int track, Ref<AudioSource> source) {
    if (track == 0 && source.Get() != m_targetAudioSource.Get()) {
        StopSound();
        m_targetAudioSource = source;
    }
}

void VideoPlayer::SetDirectAudioMute(int track, bool mute) {
    if (track == 0) {
        m_isDirectMuted = mute;
    }
}

void VideoPlayer::Prepare() {
    if (IsPrepared()) {
        return;
    }
    VideoDecoders::Opened opened = Platform::Get().videos.Open(m_url);
    if (!opened.decoder) {
        Fail(opened.error);
        return;
    }
    m_description = opened.decoder->Describe();
    m_decoder = std::move(opened.decoder);
    const glm::ivec2 size(m_description.width, m_description.height);
    // The player's own texture is used only without a target, and is kept from one video to the
    // next while the size is the same.
    if (!m_targetTexture && (!m_ownTexture || m_ownTexture->Size() != size)) {
        m_ownTexture = std::make_shared<Texture>(size, Texture::Format::RGBA);
    }
    m_frame = -1;
    m_time = 0;
    m_isAtEnd = false;
    if (!ShowFrame(0)) {
        // Stopping comes before the error is raised, so that listeners find the player already
        // reset.
        Stop();
        Fail("not one picture can be decoded");
        return;
    }
    prepareCompleted.Raise();
}

void VideoPlayer::Play() {
    Prepare();
    // A listener to prepareCompleted may have called Play itself, in which case there is nothing
    // left to do.
    if (!IsPrepared() || m_isPlaying) {
        return;
    }
    if (m_isAtEnd) {
        StopSound();
        m_isAtEnd = false;
        m_frame = -1;
        m_time = 0;
        if (!m_decoder->Rewind() || !ShowFrame(0)) {
            Stop();
            Fail("the video cannot start again");
            return;
        }
    }
    m_isPlaying = true;
    if (m_isSoundStarted) {
        PauseSound(false);
    } else if (m_frame == 0) {
        StartSound(); // a video that was paused part of the way through with its sound switched off stays silent
    }
}

void VideoPlayer::Pause() {
    if (m_isPlaying) {
        m_isPlaying = false;
        PauseSound(true);
    }
}

// StopSound has to come first, as it compares the source's clip with m_sound, which is let go
// below.
void VideoPlayer::Stop() {
    StopSound();
    m_isPlaying = false;
    m_isAtEnd = false;
    m_decoder.reset();
    m_sound.reset();
    m_frame = -1;
    m_time = 0;
}

void VideoPlayer::OnEnable() {
    if (m_playOnEnable) {
        Play();
    }
}

void VideoPlayer::OnUpdate() {
    if (!m_isPlaying) {
        return;
    }
    const float delta = m_timeUpdateMode == TimeUpdateMode::GAME_TIME ? Time::DeltaTime() : Time::UnscaledDeltaTime();
    m_time += static_cast<double>(delta) * m_playbackSpeed;
    // A little slack, so that a picture due on the very tick is not put off by rounding.
    constexpr double SLACK = 1e-6;
    // At 30 pictures a second, 0.1 seconds makes picture 3 due. If m_frame is 1, picture 2 is
    // passed over and 3 is shown.
    const auto due = static_cast<std::int64_t>(std::floor(m_time * m_description.frameRate + SLACK));
    if (due > m_frame && !ShowFrame(due)) {
        ReachEnd();
    }
}

/// The direct sound hears of changes once a frame, like an audio source.
void VideoPlayer::OnLateUpdate() {
    if (m_directSound) {
        // This is also how Pause and Play reach the direct sound, since PauseSound deals only with
        // an audio source.
        m_directSound->Apply({.gain = m_isDirectMuted ? 0 : AudioListener::GetVolume(), .paused = !m_isPlaying});
        m_directSound->Advance(Time::UnscaledDeltaTime());
    }
}

void VideoPlayer::Fail(const std::string& reason) {
    Log::Warning("The video {} cannot be played: {}", m_url, reason);
    errorReceived.Raise(reason);
}

// Steps the decoder forward until the given picture, handing it an empty span for those on the way
// so that only the last is written to the texture. It cannot go back: a caller that starts over
// rewinds the decoder and sets m_frame to -1 first. False means that the decoder gave no further
// picture.
bool VideoPlayer::ShowFrame(std::int64_t frame) {
    const std::shared_ptr<Texture> texture = GetTexture();
    while (m_frame < frame) {
        const bool isShown = m_frame + 1 == frame;
        const std::span<std::uint8_t> pixels = isShown ? texture->EditPixels() : std::span<std::uint8_t>();
        if (!m_decoder->Next(pixels, texture->Size().x, texture->Size().y)) {
            return false;
        }
        ++m_frame;
    }
    return true;
}

/// The last picture that could be decoded stays in the texture.
void VideoPlayer::ReachEnd() {
    if (m_loop) {
        StopSound();
        // m_isPlaying stays true through a loop, so the next update carries on from picture 0.
        m_frame = -1;
        m_time = 0;
        if (m_decoder->Rewind() && ShowFrame(0)) {
            StartSound();
        } else {
            Stop();
        }
    } else {
        m_isPlaying = false;
        m_isAtEnd = true;
        StopSound();
    }
    // Raised for a video that does not loop as well, and after the state is settled, so that a
    // listener can call Play to start it over.
    loopPointReached.Raise();
}

void VideoPlayer::StartSound() {
    if (!WantsSound() || m_description.sampleRate <= 0) {
        return;
    }
    // The whole sound is decoded once and kept until Stop, so loops and replays use the same clip.
    if (!m_sound) {
        std::vector<std::int16_t> samples = m_decoder->DecodeSound();
        if (samples.empty()) {
            return;
        }
        m_sound = AudioClip::FromSamples(std::move(samples), m_description.sampleRate, m_description.channelCount);
    }
    if (m_audioOutputMode == AudioOutputMode::AUDIO_SOURCE && m_targetAudioSource) {
        m_targetAudioSource->SetClip(m_sound);
        // ReachEnd restarts the sound along with the pictures, so the source must not loop by
        // itself.
        m_targetAudioSource->SetLooping(false);
        m_targetAudioSource->Play();
    } else if (m_audioOutputMode == AudioOutputMode::DIRECT) {
        m_directSound.emplace(m_sound, 1, 0);
    }
    m_isSoundStarted = true;
}

void VideoPlayer::PauseSound(bool paused) {
    // The source may have been given another clip since, and that one is left alone.
    if (m_audioOutputMode == AudioOutputMode::AUDIO_SOURCE && m_targetAudioSource &&
        m_targetAudioSource->GetClip() == m_sound) {
        if (paused) {
            m_targetAudioSource->Pause();
        } else {
            m_targetAudioSource->Unpause();
        }
    }
}

void VideoPlayer::StopSound() {
    if (m_isSoundStarted && m_targetAudioSource && m_sound && m_targetAudioSource->GetClip() == m_sound) {
        m_targetAudioSource->Stop();
    }
    m_directSound.reset();
    m_isSoundStarted = false;
}

} // namespace pw
