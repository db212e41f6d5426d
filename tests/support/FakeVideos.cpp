/*
 * Makes up pictures and sound from a video's description alone. FakeVideos finds the description
 * by URL, and each Open gives a new decoder that starts at the first picture.
 */
#include "support/FakeVideos.h"

#include <algorithm>

namespace pw {
namespace {

class FakeDecoder final : public VideoDecoder {
public:
    explicit FakeDecoder(Description description) : m_description(description) {}

    const Description& Describe() const override { return m_description; }

    bool Next(std::span<std::uint8_t> rgba, int /*width*/, int /*height*/) override {
        // Past the last picture the buffer stays untouched, and only Rewind starts the video
        // again.
        if (m_next >= m_description.frameCount) {
            return false;
        }
        for (std::size_t index = 0; index < rgba.size(); ++index) {
            // Every fourth byte is the alpha and stays opaque. The grey level wraps after 255, so
            // picture 256 looks like picture 0.
            rgba[index] = index % 4 == 3 ? 255 : static_cast<std::uint8_t>(m_next);
        }
        ++m_next;
        return true;
    }

    bool Rewind() override {
        m_next = 0;
        return true;
    }

    std::vector<std::int16_t> DecodeSound() override {
        // 45 pictures at 30 a second last 1.5 seconds, which at 48000 Hz in two channels gives
        // 72000 * 2 samples. Cutting to a whole number before multiplying by the channels keeps
        // them equally long.
        const double seconds = static_cast<double>(m_description.frameCount) / m_description.frameRate;
        return std::vector<std::int16_t>(static_cast<std::size_t>(seconds * m_description.sampleRate) *
                                         m_description.channelCount);
    }

private:
    Description m_description;
    std::int64_t m_next = 0;
};

} // namespace

VideoDecoders::Opened FakeVideos::Open(const std::string& url) {
    // Counts failed attempts too.
    ++openCount;
    const auto found = m_videos.find(url);
    if (found == m_videos.end()) {
        return {.error = "no such file"};
    }
    return {.decoder = std::make_unique<FakeDecoder>(found->second)};
}

} // namespace pw
