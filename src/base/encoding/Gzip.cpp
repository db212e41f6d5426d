/*
 * Packs and unpacks gzip streams with zlib. Both directions read the caller's bytes in place, and
 * a unique_ptr frees zlib's state on every way out after a successful start. Compress finishes in
 * one call, into a buffer sized for the worst case; Decompress goes chunk by chunk, as the final
 * size is not known.
 */
#include "base/encoding/Gzip.h"

#include <array>
#include <memory>
#include <new>

#define ZLIB_CONST
#include <zlib.h>

namespace pw::Gzip {
namespace {

// Adding 16 makes zlib use the gzip header and trailer in place of its own.
constexpr int WINDOW_BITS_WITH_HEADER = MAX_WBITS + 16;
constexpr int MEMORY_LEVEL = 8;

z_stream Reading(std::string_view bytes) {
    return {.next_in = reinterpret_cast<const Bytef*>(bytes.data()), .avail_in = static_cast<uInt>(bytes.size())};
}

void WriteInto(z_stream& zip, auto& buffer) {
    zip.next_out = reinterpret_cast<Bytef*>(buffer.data());
    zip.avail_out = static_cast<uInt>(buffer.size());
}

} // namespace

std::string Compress(std::string_view bytes) {
    z_stream zip = Reading(bytes);
    if (deflateInit2(&zip, Z_DEFAULT_COMPRESSION, Z_DEFLATED, WINDOW_BITS_WITH_HEADER, MEMORY_LEVEL,
                     Z_DEFAULT_STRATEGY) != Z_OK) {
        throw std::bad_alloc();
    }
    const std::unique_ptr<z_stream, decltype(&deflateEnd)> end(&zip, deflateEnd);
    std::string stream(deflateBound(&zip, bytes.size()), '\0');
    WriteInto(zip, stream);
    deflate(&zip, Z_FINISH);
    stream.resize(zip.total_out);
    return stream;
}

std::optional<std::string> Decompress(std::string_view stream, std::size_t maxSize) {
    z_stream zip = Reading(stream);
    if (inflateInit2(&zip, WINDOW_BITS_WITH_HEADER) != Z_OK) {
        throw std::bad_alloc();
    }
    const std::unique_ptr<z_stream, decltype(&inflateEnd)> end(&zip, inflateEnd);
    std::string bytes;
    std::array<char, 16384> chunk{};
    for (int result = Z_OK; result != Z_STREAM_END;) {
        WriteInto(zip, chunk);
        result = inflate(&zip, Z_NO_FLUSH);
        // A stream cut short ends here too, as inflate reports an error once it can make no
        // progress. The limit is checked before the chunk is added.
        if ((result != Z_OK && result != Z_STREAM_END) || zip.total_out > maxSize) {
            return std::nullopt;
        }
        bytes.append(chunk.data(), chunk.size() - zip.avail_out);
    }
    return bytes;
}

} // namespace pw::Gzip
