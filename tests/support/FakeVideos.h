#pragma once

#include "platform/Video.h"

#include <map>

namespace pw {

/// Videos made up in memory: each picture is one grey whose level is its number, and the sound is silence.
class FakeVideos final : public VideoDecoders {
public:
    /// A video that a later Open of this URL finds.
    void Add(const std::string& url, VideoDecoder::Description description) { m_videos[url] = description; }

    Opened Open(const std::string& url) override;

    int openCount = 0;

private:
    std::map<std::string, VideoDecoder::Description, std::less<>> m_videos;
};

} // namespace pw
