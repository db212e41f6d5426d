/*
 * Provides sounds from Ogg files or from samples in memory. Import opens a file only to check it
 * and note its format, leaving the samples to Decode, which opens it again. A stored path marks a
 * clip as file-backed, and Decode branches on that.
 */
#include "engine/audio/AudioClip.h"

#include "base/Log.h"
#include "engine/fields/DataNode.h"
#include "engine/resources/Resources.h"

#include <algorithm>
#include <limits>

#include <sndfile.hh>

namespace pw {
namespace {

// A file that is cut short has no last page, and claims to be endless.
constexpr sf_count_t MOST_FRAMES = sf_count_t{48'000} * 60 * 10;

} // namespace

// A missing file gives null, whereas a file that exists but is unusable throws.
std::shared_ptr<Asset> AudioClip::Import(const std::string& path) {
    const std::optional<std::filesystem::path> file = Resources::Locate(path, ".ogg");
    if (!file) {
        return nullptr;
    }
    const SndfileHandle sound(file->string());
    if (sound.error() != 0 || sound.frames() <= 0 || sound.frames() > MOST_FRAMES || sound.channels() > 2) {
        throw AssetError(path + ".ogg: not a whole mono or stereo sound");
    }
    auto clip = std::make_shared<AudioClip>();
    clip->m_file = *file;
    clip->m_frameCount = sound.frames();
    clip->m_sampleRate = sound.samplerate();
    clip->m_channelCount = sound.channels();
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::FromSamples(std::vector<std::int16_t> samples, int sampleRate, int channelCount) {
    auto clip = std::make_shared<AudioClip>();
    // The channel count is settled first because the frame count divides by it: five stereo
    // samples make two frames. A rate of at least 1 keeps GetLength from dividing by zero.
    clip->m_channelCount = std::clamp(channelCount, 1, 2);
    clip->m_sampleRate = std::max(sampleRate, 1);
    clip->m_frameCount = static_cast<std::int64_t>(samples.size()) / clip->m_channelCount;
    clip->m_samples = std::move(samples);
    return clip;
}

std::vector<std::int16_t> AudioClip::Decode() const {
    if (IsInMemory()) {
        return m_samples;
    }
    // As floats, because Vorbis may overshoot full scale and libsndfile would wrap that round.
    std::vector<float> decoded(m_frameCount * m_channelCount);
    // The count is in single samples, not frames, so three stereo frames must yield six. A shorter
    // read means damage, and the part that was read is dropped.
    if (SndfileHandle(m_file.string()).read(decoded.data(), std::ssize(decoded)) != std::ssize(decoded)) {
        Log::Error("{}.ogg: the sound is damaged", ResourcePath());
        return {};
    }
    std::vector<std::int16_t> samples(decoded.size());
    std::ranges::transform(decoded, samples.begin(), [](float sample) {
        // Converting a float beyond the range of int16 is undefined, so the clamp must come first;
        // 1.2 becomes 32767 and -1 becomes -32767.
        return static_cast<std::int16_t>(std::clamp(sample, -1.0f, 1.0f) * std::numeric_limits<std::int16_t>::max());
    });
    return samples;
}

} // namespace pw
