#include "desktop/video/module/MediaFile.h"

#include "desktop/video/module/ModuleEntry.h"

#include <stdexcept>
#include <string_view>

namespace pw::video {
namespace {

constexpr const char* DECODERS = "h264,aac";

struct DictionaryFreer {
    void operator()(AVDictionary* dictionary) const { av_dict_free(&dictionary); }
};

} // namespace

std::string Explain(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return text;
}

FormatPointer OpenMp4(const std::string& path) {
    AVDictionary* options = nullptr;
    av_dict_set(&options, "protocol_whitelist", "file", 0);
    av_dict_set(&options, "format_whitelist", "mov", 0);
    // This covers only the decoders that the probing makes: OpenDecoder restricts ours.
    av_dict_set(&options, "codec_whitelist", DECODERS, 0);
    // An MP4 may name other files that hold its samples: those are never followed.
    av_dict_set(&options, "enable_drefs", "0", 0);
    AVFormatContext* format = nullptr;
    // No format is given, so it is judged by its bytes; "file:" keeps a colon in the path from naming a protocol.
    const int result = avformat_open_input(&format, ("file:" + path).c_str(), nullptr, &options);
    std::unique_ptr<AVDictionary, DictionaryFreer> unused(options);
    if (result < 0) {
        throw std::runtime_error("not a readable MP4 file: " + Explain(result));
    }
    FormatPointer opened(format);
    if (!std::string_view(opened->iformat->name).starts_with("mov,")) {
        throw std::runtime_error(std::string("not an MP4 file but ") + opened->iformat->name);
    }
    return opened;
}

void RequireDecodable(const AVStream& stream) {
    const AVCodecID id = stream.codecpar->codec_id;
    if (id != AV_CODEC_ID_H264 && id != AV_CODEC_ID_AAC) {
        throw std::runtime_error(std::string("a stream in ") + avcodec_get_name(id) + ", not H.264 or AAC");
    }
}

CodecPointer OpenDecoder(const AVStream& stream) {
    RequireDecodable(stream);
    const AVCodecID id = stream.codecpar->codec_id;
    // By name, so that no other decoder of the format is chosen in its place.
    const AVCodec* codec = avcodec_find_decoder_by_name(id == AV_CODEC_ID_H264 ? "h264" : "aac");
    CodecPointer context(codec ? avcodec_alloc_context3(codec) : nullptr);
    if (!context || avcodec_parameters_to_context(context.get(), stream.codecpar) < 0) {
        throw std::runtime_error("no decoder for the stream");
    }
    context->codec_whitelist = av_strdup(DECODERS);
    context->max_pixels = MOST_PIXELS;
    context->thread_count = 1;
    if (const int result = avcodec_open2(context.get(), codec, nullptr); result < 0) {
        throw std::runtime_error("the decoder refused the stream: " + Explain(result));
    }
    return context;
}

} // namespace pw::video
