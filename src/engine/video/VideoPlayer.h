#pragma once

#include "base/Event.h"
#include "engine/audio/Playback.h"
#include "engine/scene/Component.h"
#include "platform/Video.h"

namespace pw {

class AudioClip;
class AudioSource;
class Texture;

/// Plays a video file of the cache folder into a texture that a raw image or a material shows: the target texture,
/// stretched over it, or else one of its own at the video's size. Its sound is muted, played through an audio source
/// (whose volume, mixer group and pause then apply), or played directly. Preparing opens and checks the file at once,
/// and raises its event before it returns; a file that is damaged, hostile or missing never becomes prepared, and
/// raises the error event instead.
class VideoPlayer : public Component {
public:
    enum class AudioOutputMode { NONE, AUDIO_SOURCE, DIRECT };
    /// Scaled time stops with the game; unscaled time goes on while the game is held still, as behind an advert.
    enum class TimeUpdateMode { GAME_TIME, UNSCALED_GAME_TIME };

    static void Describe(Fields<VideoPlayer>& fields);

    const std::string& GetUrl() const { return m_url; }
    /// A path, or a file URL. Another one stops the player.
    void SetUrl(std::string url);
    bool GetPlayOnEnable() const { return m_playOnEnable; }
    void SetPlayOnEnable(bool play) { m_playOnEnable = play; }
    bool IsLooping() const { return m_loop; }
    void SetLooping(bool loop) { m_loop = loop; }
    float GetPlaybackSpeed() const { return m_playbackSpeed; }
    void SetPlaybackSpeed(float speed) { m_playbackSpeed = std::max(speed, 0.0f); }
    TimeUpdateMode GetTimeUpdateMode() const { return m_timeUpdateMode; }
    void SetTimeUpdateMode(TimeUpdateMode mode) { m_timeUpdateMode = mode; }

    const std::shared_ptr<Texture>& GetTargetTexture() const { return m_targetTexture; }
    /// Takes effect with the next picture.
    void SetTargetTexture(std::shared_ptr<Texture> texture) { m_targetTexture = std::move(texture); }
    /// What the pictures are drawn into; none before the first one, when there is no target.
    std::shared_ptr<Texture> GetTexture() const { return m_targetTexture ? m_targetTexture : m_ownTexture; }

    /// A video has at most one sound track, track 0; the others are always silent. A change of the mode, of the track's
    /// switch or of its source silences a video that is playing, until it plays again from its start.
    AudioOutputMode GetAudioOutputMode() const { return m_audioOutputMode; }
    void SetAudioOutputMode(AudioOutputMode mode);
    bool IsAudioTrackEnabled(int track) const { return track == 0 && m_isTrackEnabled; }
    void EnableAudioTrack(int track, bool enabled);
    Ref<AudioSource> GetTargetAudioSource(int track) const;
    void SetTargetAudioSource(int track, Ref<AudioSource> source);
    bool GetDirectAudioMute(int track) const { return track != 0 || m_isDirectMuted; }
    void SetDirectAudioMute(int track, bool mute);

    /// Opens the file and shows its first picture.
    void Prepare();
    /// Prepares first when it must, and goes on from where a pause left off, or starts again after the end.
    void Play();
    void Pause();
    /// Closes the file; the last picture stays in the texture.
    void Stop();
    bool IsPrepared() const { return m_decoder != nullptr; }
    bool IsPlaying() const { return m_isPlaying; }
    bool IsPaused() const { return IsPrepared() && !m_isPlaying; }

    /// The number of the picture in the texture, from 0; -1 when the player is not prepared.
    std::int64_t GetFrame() const { return m_frame; }
    /// As the file gives it; 0 when the player is not prepared.
    std::int64_t GetFrameCount() const { return m_decoder ? m_description.frameCount : 0; }
    double GetFrameRate() const { return m_decoder ? m_description.frameRate : 0; }
    /// Seconds since the first picture.
    double GetTime() const { return m_time; }

    Event<> prepareCompleted;
    /// At the end of the video, each time round when it loops.
    Event<> loopPointReached;
    Event<std::string> errorReceived;

private:
    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void OnUpdate() override;
    void OnLateUpdate() override;

    void Fail(const std::string& reason);
    /// Moves on to the given picture, drawing only that one.
    bool ShowFrame(std::int64_t frame);
    void ReachEnd();
    bool WantsSound() const { return m_audioOutputMode != AudioOutputMode::NONE && m_isTrackEnabled; }
    void StartSound();
    void PauseSound(bool paused);
    void StopSound();

    std::string m_url;
    bool m_playOnEnable = false;
    bool m_loop = false;
    float m_playbackSpeed = 1;
    TimeUpdateMode m_timeUpdateMode = TimeUpdateMode::UNSCALED_GAME_TIME;
    std::shared_ptr<Texture> m_targetTexture;
    AudioOutputMode m_audioOutputMode = AudioOutputMode::DIRECT;
    Ref<AudioSource> m_targetAudioSource;
    bool m_isTrackEnabled = true;
    bool m_isDirectMuted = false;

    std::unique_ptr<VideoDecoder> m_decoder;
    VideoDecoder::Description m_description;
    std::shared_ptr<Texture> m_ownTexture;
    std::shared_ptr<AudioClip> m_sound;
    std::optional<Playback> m_directSound;
    bool m_isPlaying = false;
    bool m_isAtEnd = false;
    bool m_isSoundStarted = false;
    std::int64_t m_frame = -1;
    double m_time = 0;
};

} // namespace pw
