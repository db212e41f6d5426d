/*
 * Decodes the pictures of an MP4 file one by one into RGBA, and its sound in one go into 16-bit
 * samples. The constructor opens the file, picks the streams and throws on what is out of bounds,
 * so a finished object has a full description. Next takes pictures from the decoder and calls Feed
 * when it needs more input; Rewind sets that path back to the start. DecodeSound reads through a
 * format and decoder of its own but borrows the same packet and frame, so it must not run at the
 * same time as Next.
 */
#include "desktop/video/module/FfmpegDecoder.h"

#include "desktop/video/module/ModuleEntry.h"

extern "C" {
#include <libswresample/swresample.h>
}

#include <cmath>
#include <cstring>
#include <stdexcept>

namespace pw::video {
namespace {

constexpr double MOST_FRAMES_A_SECOND = 240;

struct ResamplerFreer {
    void operator()(SwrContext* resampler) const { swr_free(&resampler); }
};
using ResamplerPointer = std::unique_ptr<SwrContext, ResamplerFreer>;

/// Turns decoded sound into interleaved 16-bit samples at the same rate, in at most two channels.
class SoundCollector {
public:
    // The limit counts values, not moments in time: 44,100 Hz in stereo gives 180 * 44,100 * 2 =
    // 15,876,000 of them.
    SoundCollector(int sampleRate, int channelCount)
        : m_sampleRate(sampleRate),
          m_channelCount(channelCount),
          m_mostSamples(static_cast<std::size_t>(LONGEST_SOUND) * sampleRate * channelCount) {}

    /// False once it has had enough, or when the frame cannot be converted. A null frame empties the resampler.
    bool Add(const AVFrame* frame) {
        // The resampler is made from the format and layout of the first frame. A null frame that
        // comes before any sound has nothing to empty, and counts as a success.
        if (!m_resampler && frame && !Start(*frame)) {
            return false;
        }
        if (!m_resampler) {
            return true;
        }
        const int input = frame ? frame->nb_samples : 0;
        // This is an upper bound for each channel, including what the resampler still holds. The
        // vector grows by that much, and is cut back below to what was really made: with room for
        // 1,056 in stereo and 1,024 made, it grows by 2,112 values and keeps 2,048.
        const int room = swr_get_out_samples(m_resampler.get(), input);
        if (room < 0) {
            return false;
        }
        const std::size_t used = samples.size();
        samples.resize(used + static_cast<std::size_t>(room) * m_channelCount);
        auto* output = reinterpret_cast<std::uint8_t*>(samples.data() + used);
        const int made = swr_convert(m_resampler.get(), &output, room,
                                     frame ? const_cast<const std::uint8_t**>(frame->extended_data) : nullptr, input);
        // A negative result is an error code, so it counts as zero here and the vector returns to
        // its former length.
        samples.resize(used + static_cast<std::size_t>(std::max(made, 0)) * m_channelCount);
        return made >= 0 && samples.size() <= m_mostSamples;
    }

    std::vector<std::int16_t> samples;

private:
    bool Start(const AVFrame& frame) {
        if (frame.sample_rate != m_sampleRate || frame.ch_layout.nb_channels < 1) {
            return false; // a track that changes its rate part of the way through is not worth following
        }
        AVChannelLayout output;
        av_channel_layout_default(&output, m_channelCount);
        SwrContext* made = nullptr;
        AVChannelLayout input = frame.ch_layout; // the libraries ask for it without const, and only read it
        const int result =
            swr_alloc_set_opts2(&made, &output, AV_SAMPLE_FMT_S16, m_sampleRate, &input,
                                static_cast<AVSampleFormat>(frame.format), frame.sample_rate, 0, nullptr);
        // Owned before the result is looked at, so that a failure below still frees it.
        m_resampler.reset(made);
        return result >= 0 && swr_init(made) >= 0;
    }

    int m_sampleRate;
    int m_channelCount;
    std::size_t m_mostSamples;
    ResamplerPointer m_resampler;
};

// Both limits must hold: 1920x1080 has 2,073,600 pixels and passes under 2,359,296, while
// 4096x1080 has sides that are short enough but 4,423,680 pixels, and fails. The product is taken
// in 64 bits.
bool HasUsableSize(int width, int height) {
    return width > 0 && height > 0 && width <= LONGEST_SIDE && height <= LONGEST_SIDE &&
           std::int64_t{width} * height <= MOST_PIXELS;
}

} // namespace

FfmpegDecoder::FfmpegDecoder(std::string path) : m_path(std::move(path)), m_format(OpenMp4(m_path)) {
    // Both were allocated by the member initialisers in the header, which cannot report a failure
    // themselves.
    if (!m_packet || !m_frame) {
        throw std::runtime_error("out of memory");
    }
    if (const int result = avformat_find_stream_info(m_format.get(), nullptr); result < 0) {
        throw std::runtime_error("unreadable streams: " + Explain(result));
    }
    m_pictureStream = av_find_best_stream(m_format.get(), AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    if (m_pictureStream < 0) {
        throw std::runtime_error("no pictures");
    }
    // The picture stream is given as the related one, so that a sound track belonging to it is
    // preferred. A negative result means a file without sound, which is accepted.
    m_soundStream = av_find_best_stream(m_format.get(), AVMEDIA_TYPE_AUDIO, -1, m_pictureStream, nullptr, 0);
    for (unsigned index = 0; index < m_format->nb_streams; ++index) {
        // Packets of other streams, sound included, are dropped while reading, since Next wants
        // pictures alone. DecodeSound does the reverse on its own opening.
        m_format->streams[index]->discard =
            static_cast<int>(index) == m_pictureStream ? AVDISCARD_DEFAULT : AVDISCARD_ALL;
    }
    const AVStream& pictures = *m_format->streams[m_pictureStream];
    RequireDecodable(pictures); // first, since no stream of another kind is even measured
    DescribePictures(pictures);
    m_pictures = OpenDecoder(pictures);
    if (m_soundStream >= 0) {
        const AVCodecParameters& sound = *m_format->streams[m_soundStream]->codecpar;
        // The decoder is made now, so that a file with a sound track of another kind is refused whole.
        OpenDecoder(*m_format->streams[m_soundStream]);
        if (sound.sample_rate < 8000 || sound.sample_rate > 48000 || sound.ch_layout.nb_channels < 1) {
            throw std::runtime_error("an unusable sound track");
        }
        m_description.sampleRate = sound.sample_rate;
        m_description.channelCount = std::min(sound.ch_layout.nb_channels, 2);
    }
}

FfmpegDecoder::~FfmpegDecoder() {
    sws_freeContext(m_scaler);
}

void FfmpegDecoder::DescribePictures(const AVStream& stream) {
    const AVCodecParameters& parameters = *stream.codecpar;
    if (!HasUsableSize(parameters.width, parameters.height)) {
        throw std::runtime_error("pictures of " + std::to_string(parameters.width) + "x" +
                                 std::to_string(parameters.height) + ", which is too large or empty");
    }
    const AVRational rate = av_guess_frame_rate(m_format.get(), const_cast<AVStream*>(&stream), nullptr);
    const double frameRate = rate.den > 0 ? av_q2d(rate) : 0;
    // Written as a negated range so that a rate that is not a number is refused too.
    if (!(frameRate > 0 && frameRate <= MOST_FRAMES_A_SECOND)) {
        throw std::runtime_error("no usable frame rate");
    }
    std::int64_t frameCount = stream.nb_frames;
    if (frameCount <= 0 && stream.duration > 0) {
        // Without a stored count, it is worked out from the length: 900,000 ticks of 1/90,000
        // second are 10 seconds, which at 30 frames a second makes 300 pictures.
        frameCount = std::llround(static_cast<double>(stream.duration) * av_q2d(stream.time_base) * frameRate);
    }
    if (frameCount <= 0) {
        throw std::runtime_error("no pictures");
    }
    m_description.width = parameters.width;
    m_description.height = parameters.height;
    m_description.frameRate = frameRate;
    m_description.frameCount = frameCount;
}

// An empty span skips a picture: it is decoded, since later ones may build on it, but not
// converted. False stands for the end of the file as well as for a failure.
bool FfmpegDecoder::Next(std::span<std::uint8_t> rgba, int width, int height) {
    while (true) {
        const int result = avcodec_receive_frame(m_pictures.get(), m_frame.get());
        if (result == 0) {
            const bool isConverted = rgba.empty() || Convert(*m_frame, rgba, width, height);
            av_frame_unref(m_frame.get());
            return isConverted;
        }
        // EAGAIN means that the decoder wants another packet. Any other code, the end of the
        // stream among them, ends the loop.
        if (result != AVERROR(EAGAIN) || !Feed()) {
            return false;
        }
    }
}

/// Sends the decoder the next packet of pictures, or, at the end of the file, the empty packet that makes it give up
/// the pictures that it still holds.
bool FfmpegDecoder::Feed() {
    // The empty packet may be sent once only; after it, Next just collects the pictures that are
    // left.
    if (m_isDraining) {
        return false;
    }
    while (av_read_frame(m_format.get(), m_packet.get()) >= 0) {
        const bool isPicture = m_packet->stream_index == m_pictureStream;
        const int result = isPicture ? avcodec_send_packet(m_pictures.get(), m_packet.get()) : 0;
        // Released before the result is acted on, so that every way out of the loop leaves the
        // packet empty for the next read.
        av_packet_unref(m_packet.get());
        if (isPicture) {
            return result >= 0;
        }
    }
    m_isDraining = true;
    return avcodec_send_packet(m_pictures.get(), nullptr) >= 0;
}

bool FfmpegDecoder::Convert(const AVFrame& frame, std::span<std::uint8_t> rgba, int width, int height) {
    // The frame is measured again because its size comes from the decoded stream, which need not
    // agree with the header that the constructor checked.
    if (!HasUsableSize(frame.width, frame.height) || !HasUsableSize(width, height) ||
        rgba.size() != static_cast<std::size_t>(width) * height * 4) {
        return false;
    }
    // The call reuses the old context if nothing has changed and otherwise frees it, so its result
    // has to replace the member, even when it is null.
    m_scaler = sws_getCachedContext(m_scaler, frame.width, frame.height, static_cast<AVPixelFormat>(frame.format),
                                    width, height, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (!m_scaler) {
        return false;
    }
    std::uint8_t* const planes[] = {rgba.data()};
    // Rows lie without gaps: a width of 640 gives 2,560 bytes a row, which matches the size
    // demanded of the span above.
    const int strides[] = {width * 4};
    return sws_scale(m_scaler, frame.data, frame.linesize, 0, frame.height, planes, strides) == height;
}

bool FfmpegDecoder::Rewind() {
    m_isDraining = false;
    // Drops the pictures still held and takes the decoder out of its end-of-stream state; without
    // this it would accept no more packets after a full run.
    avcodec_flush_buffers(m_pictures.get());
    return av_seek_frame(m_format.get(), m_pictureStream, 0, AVSEEK_FLAG_BACKWARD) >= 0;
}

/// From a second opening of the file, so that the pictures keep their place.
std::vector<std::int16_t> FfmpegDecoder::DecodeSound() {
    if (m_soundStream < 0) {
        return {};
    }
    try {
        const FormatPointer format = OpenMp4(m_path);
        // The stream index was found in the first opening, so it is used here only if both
        // openings show the same number of streams.
        if (avformat_find_stream_info(format.get(), nullptr) < 0 || format->nb_streams != m_format->nb_streams) {
            return {};
        }
        const CodecPointer decoder = OpenDecoder(*format->streams[m_soundStream]);
        for (unsigned index = 0; index < format->nb_streams; ++index) {
            format->streams[index]->discard =
                static_cast<int>(index) == m_soundStream ? AVDISCARD_DEFAULT : AVDISCARD_ALL;
        }
        SoundCollector sound(m_description.sampleRate, m_description.channelCount);
        const auto drain = [&] {
            // Everything ready is taken after each packet, so the decoder has room for the next
            // one.
            while (avcodec_receive_frame(decoder.get(), m_frame.get()) == 0) {
                const bool isAdded = sound.Add(m_frame.get());
                av_frame_unref(m_frame.get());
                if (!isAdded) {
                    return false;
                }
            }
            return true;
        };
        bool isWhole = true;
        while (isWhole && av_read_frame(format.get(), m_packet.get()) >= 0) {
            if (m_packet->stream_index == m_soundStream) {
                isWhole = avcodec_send_packet(decoder.get(), m_packet.get()) >= 0 && drain();
            }
            av_packet_unref(m_packet.get());
        }
        // The order matters: the empty packet brings out the decoder's last frames, and only when
        // those are added does the null frame empty the resampler.
        isWhole = isWhole && avcodec_send_packet(decoder.get(), nullptr) >= 0 && drain() && sound.Add(nullptr);
        // Sound that failed or ran over the limit is dropped whole, so a caller never gets a track
        // that stops part of the way.
        return isWhole ? std::move(sound.samples) : std::vector<std::int16_t>();
    } catch (const std::exception&) {
        return {};
    }
}

} // namespace pw::video

// The caller owns the object it gets. Exceptions derived from std::exception are turned into text
// here, because the caller reaches this through a plain C entry and expects null with a reason.
extern "C" __attribute__((visibility("default"))) pw::VideoDecoder* PathwardenOpenVideo(const char* path, char* error,
                                                                                        std::size_t errorSize) {
    av_log_set_level(AV_LOG_QUIET); // what is wrong with a file is told through the error
    try {
        return new pw::video::FfmpegDecoder(path);
    } catch (const std::exception& failure) {
        if (errorSize > 0) {
            std::strncpy(error, failure.what(), errorSize - 1);
            // strncpy writes no end when the text fills the space, so a long reason is cut and
            // closed here.
            error[errorSize - 1] = '\0';
        }
        return nullptr;
    }
}
