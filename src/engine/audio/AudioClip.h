#pragma once

#include "engine/resources/Asset.h"

#include <cstdint>
#include <filesystem>
#include <vector>

namespace pw {

/// An Ogg Vorbis sound, mono or stereo. Loading reads only its length; it is decoded when it is first heard.
class AudioClip : public Asset {
public:
    static std::shared_ptr<Asset> Import(const std::string& path);
    /// A sound made in memory, such as the track of a video. The device gives up its copy once the clip is gone.
    static std::shared_ptr<AudioClip> FromSamples(std::vector<std::int16_t> samples, int sampleRate, int channelCount);

    /// In seconds.
    float GetLength() const { return static_cast<float>(m_frameCount) / static_cast<float>(m_sampleRate); }
    int GetSampleRate() const { return m_sampleRate; }
    int GetChannelCount() const { return m_channelCount; }

    /// The channels are interleaved. A damaged file is logged as an error, and gives no samples.
    std::vector<std::int16_t> Decode() const;
    bool IsInMemory() const { return m_file.empty(); }

private:
    std::filesystem::path m_file;
    std::vector<std::int16_t> m_samples; // of a clip without a file
    std::int64_t m_frameCount = 0;
    int m_sampleRate = 1;
    int m_channelCount = 1;
};

} // namespace pw
