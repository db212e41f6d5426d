#pragma once

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <memory>
#include <string>

namespace pw::video {

struct FormatCloser {
    void operator()(AVFormatContext* format) const { avformat_close_input(&format); }
};
struct CodecCloser {
    void operator()(AVCodecContext* codec) const { avcodec_free_context(&codec); }
};
struct PacketFreer {
    void operator()(AVPacket* packet) const { av_packet_free(&packet); }
};
struct FrameFreer {
    void operator()(AVFrame* frame) const { av_frame_free(&frame); }
};

using FormatPointer = std::unique_ptr<AVFormatContext, FormatCloser>;
using CodecPointer = std::unique_ptr<AVCodecContext, CodecCloser>;
using PacketPointer = std::unique_ptr<AVPacket, PacketFreer>;
using FramePointer = std::unique_ptr<AVFrame, FrameFreer>;

/// Opens a file as an MP4 and nothing else, through the file protocol alone, judging it by what it holds. Throws a
/// std::runtime_error with the reason when it is anything else.
FormatPointer OpenMp4(const std::string& path);

/// Throws unless the stream is H.264 or AAC.
void RequireDecodable(const AVStream& stream);

/// A decoder of the stream, which must be H.264 or AAC, restricted to those two however it is later used.
CodecPointer OpenDecoder(const AVStream& stream);

/// The text of an error code of the libraries.
std::string Explain(int code);

} // namespace pw::video
