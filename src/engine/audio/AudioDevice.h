#pragma once

#include "base/Ref.h"

#include <map>
#include <memory>
#include <vector>

namespace pw {

class AudioClip;

/// The sound output. Sources are heard while one exists; without one they keep the same time in silence.
class AudioDevice : public Tracked {
public:
    /// One sound that is being played. Zero is no sound, and is ignored wherever it is passed.
    using Voice = unsigned;

    struct VoiceSettings {
        float gain = 1;
        float pitch = 1;
        bool loop = false;
        bool paused = false;
        bool operator==(const VoiceSettings&) const = default;
    };

    /// The system's default output, or none when there is not one.
    static std::unique_ptr<AudioDevice> Open();
    /// An output that plays nothing aloud, and advances only through Render.
    static std::unique_ptr<AudioDevice> OpenLoopback(int sampleRate);
    static Ref<AudioDevice> Current();

    ~AudioDevice() override;

    /// Holds everything where it is, for as long as the game is in the background.
    void SetSuspended(bool suspended);
    /// Mixes the next samples of a loopback output, in mono.
    std::vector<float> Render(int sampleCount);

    Voice Start(const std::shared_ptr<AudioClip>& clip, const VoiceSettings& settings);
    void Change(Voice voice, const VoiceSettings& settings);
    /// Fades the sound out over a few milliseconds, since cutting it off would click.
    void Stop(Voice voice);
    /// Gives up a sound, leaving it to play to its end.
    void Release(Voice voice);

private:
    struct Output;

    explicit AudioDevice(std::unique_ptr<Output> output);
    static std::unique_ptr<AudioDevice> Adopt(std::unique_ptr<Output> output, const int* attributes);

    unsigned BufferOf(const std::shared_ptr<AudioClip>& clip);
    void DeleteFinishedVoices();
    void DeleteUnusedBuffers();

    std::unique_ptr<Output> m_output;
    std::map<std::shared_ptr<AudioClip>, unsigned> m_buffers;
    /// Those of clips in memory, which are made and dropped while the game runs.
    std::vector<std::pair<std::weak_ptr<AudioClip>, unsigned>> m_passingBuffers;
    std::vector<Voice> m_released;
};

} // namespace pw
