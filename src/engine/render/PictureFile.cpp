/*
 * Turns PNG and JPEG bytes into RGBA pixels, and pixels into PNG bytes. Measure and Unpack both go
 * through WithReader, which picks a decoder by the file's first bytes. Each reader parses the
 * header as it is constructed and leaves its size at zero on failure, so a bad header shows up as
 * a size that the callers refuse.
 */
#include "engine/render/PictureFile.h"

#include <memory>

#include <png.h>
#include <turbojpeg.h>

namespace pw::PictureFile {
namespace {

constexpr int LONGEST_SIDE = 8192;
constexpr std::size_t RGBA_BYTES = 4;

// Views the file's bytes without copying them, so they must outlive the reader.
class PngReader {
public:
    explicit PngReader(std::string_view file) {
        if (png_image_begin_read_from_memory(&m_image, file.data(), file.size())) {
            size = {m_image.width, m_image.height};
        }
    }
    PngReader(const PngReader&) = delete;
    ~PngReader() { png_image_free(&m_image); }

    bool Read(std::uint8_t* pixels) {
        m_image.format = PNG_FORMAT_RGBA;
        // Has libpng take 16-bit samples as sRGB where the file does not state their encoding,
        // instead of as linear.
        m_image.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
        return png_image_finish_read(&m_image, nullptr, pixels, 0, nullptr) != 0;
    }

    glm::ivec2 size{0};

private:
    png_image m_image{.version = PNG_IMAGE_VERSION};
};

class JpegReader {
public:
    explicit JpegReader(std::string_view file) : m_file(file) {
        int sampling = 0;
        int colourSpace = 0;
        if (tjDecompressHeader3(m_decoder.get(), Bytes(), file.size(), &size.x, &size.y, &sampling, &colourSpace)) {
            size = {0, 0};
        }
    }

    bool Read(std::uint8_t* pixels) {
        // A pitch of 0 means tightly packed rows. Stopping on warnings makes a truncated file
        // fail, where the decoder would otherwise fill in the rest and succeed.
        return tjDecompress2(m_decoder.get(), Bytes(), m_file.size(), pixels, size.x, 0, size.y, TJPF_RGBA,
                             TJFLAG_STOPONWARNING | TJFLAG_LIMITSCANS) == 0;
    }

    glm::ivec2 size{0};

private:
    const unsigned char* Bytes() const { return reinterpret_cast<const unsigned char*>(m_file.data()); }

    std::string_view m_file;
    std::unique_ptr<void, int (*)(tjhandle)> m_decoder{tjInitDecompress(), tjDestroy};
};

auto WithReader(std::string_view file, const auto& use) {
    // A JPEG starts with these two bytes. Anything else goes to libpng, which checks the signature
    // itself.
    return file.starts_with("\xFF\xD8") ? use(JpegReader(file)) : use(PngReader(file));
}

} // namespace

std::optional<glm::ivec2> Measure(std::string_view file) {
    const glm::ivec2 size = WithReader(file, [](const auto& reader) { return reader.size; });
    // Clamping changes a size with a side below 1 or above 8192, so only one within the limits
    // equals its clamped self.
    return size == glm::clamp(size, 1, LONGEST_SIDE) ? std::optional(size) : std::nullopt;
}

bool Unpack(std::string_view file, std::span<std::uint8_t> pixels) {
    return WithReader(file, [&](auto&& reader) {
        // A failed header gives 0 by 0, which would match an empty span, hence the first test. A
        // picture of 2 by 3 needs exactly 24 bytes.
        return !pixels.empty() && RGBA_BYTES * reader.size.x * reader.size.y == pixels.size() &&
               reader.Read(pixels.data());
    });
}

std::string PackPng(glm::ivec2 size, int bytesPerPixel, std::span<const std::uint8_t> pixels) {
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(size.x),
                    .height = static_cast<png_uint_32>(size.y),
                    .format = bytesPerPixel == RGBA_BYTES ? PNG_FORMAT_RGBA : png_uint_32{PNG_FORMAT_GRAY}};
    // An upper bound for the file's size. The write replaces it with the length used, to which the
    // string is then cut, or to nothing on failure.
    png_alloc_size_t length = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::string file(length, '\0');
    file.resize(png_image_write_to_memory(&image, file.data(), &length, 0, pixels.data(), 0, nullptr) ? length : 0);
    return file;
}

} // namespace pw::PictureFile
