#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace pw {

/// One video file, opened and checked, whose pictures are decoded one after another.
class VideoDecoder {
public:
    struct Description {
        int width = 0;
        int height = 0;
        double frameRate = 0; // pictures a second
        std::int64_t frameCount = 0;
        /// Both are 0 when the file has no sound.
        int sampleRate = 0;
        int channelCount = 0;
    };

    virtual ~VideoDecoder() = default;

    virtual const Description& Describe() const = 0;
    /// Decodes the next picture into straight RGBA of the given size, top row first; with an empty span it only moves
    /// past it. False after the last picture, and when the rest of the file is damaged.
    virtual bool Next(std::span<std::uint8_t> rgba, int width, int height) = 0;
    /// Back to before the first picture.
    virtual bool Rewind() = 0;
    /// The whole sound track, its channels interleaved, at the described rate. Empty when there is none, or when it
    /// is damaged. Leaves the pictures where they were.
    virtual std::vector<std::int16_t> DecodeSound() = 0;
};

/// Opens video files, which come from outside and are not trusted.
class VideoDecoders {
public:
    struct Opened {
        std::unique_ptr<VideoDecoder> decoder;
        /// Why there is no decoder.
        std::string error;
    };

    virtual ~VideoDecoders() = default;

    /// A path, or a file URL, of a file in the cache folder. A file that is anything else, or that this device cannot
    /// decode, gives no decoder.
    virtual Opened Open(const std::string& url) = 0;
};

} // namespace pw
