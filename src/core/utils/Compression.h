#pragma once

#include "base/encoding/Base64.h"
#include "base/encoding/Gzip.h"

#include <optional>
#include <string>
#include <string_view>

namespace pw {

/// Text to smaller text and back: gzip inside Base64.
namespace Compression {

inline std::string CompressStringGZip(std::string_view text) {
    return Base64::Encode(Gzip::Compress(text));
}

/// None when either layer is damaged.
inline std::optional<std::string> DecompressStringGZip(std::string_view compressedText) {
    const std::optional<std::string> stream = Base64::Decode(compressedText);
    return stream ? Gzip::Decompress(*stream) : std::nullopt;
}

} // namespace Compression

} // namespace pw
