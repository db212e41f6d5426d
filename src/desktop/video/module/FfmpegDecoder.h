#pragma once

#include "desktop/video/module/MediaFile.h"
#include "platform/Video.h"

extern "C" {
#include <libswscale/swscale.h>
}

namespace pw::video {

/// An H.264 picture track, and perhaps an AAC sound track, of one MP4 file.
class FfmpegDecoder final : public VideoDecoder {
public:
    /// Throws a std::runtime_error when the file is not such a file, or its pictures are too large.
    explicit FfmpegDecoder(std::string path);
    ~FfmpegDecoder() override;
    FfmpegDecoder(const FfmpegDecoder&) = delete;
    FfmpegDecoder& operator=(const FfmpegDecoder&) = delete;

    const Description& Describe() const override { return m_description; }
    bool Next(std::span<std::uint8_t> rgba, int width, int height) override;
    bool Rewind() override;
    std::vector<std::int16_t> DecodeSound() override;

private:
    void DescribePictures(const AVStream& stream);
    bool Feed();
    bool Convert(const AVFrame& frame, std::span<std::uint8_t> rgba, int width, int height);

    std::string m_path;
    FormatPointer m_format;
    int m_pictureStream = -1;
    int m_soundStream = -1;
    CodecPointer m_pictures;
    PacketPointer m_packet{av_packet_alloc()};
    FramePointer m_frame{av_frame_alloc()};
    SwsContext* m_scaler = nullptr;
    bool m_isDraining = false;
    Description m_description;
};

} // namespace pw::video
