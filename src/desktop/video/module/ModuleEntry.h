#pragma once

#include "platform/Video.h"

#include <cstddef>

/// What the video module exports, and the only name that the game looks up in it. The path is canonical, and names a
/// regular file that the caller has already judged safe to read. On failure it gives none, with the reason in `error`.
extern "C" {
using PathwardenOpenVideoFunction = pw::VideoDecoder*(const char* path, char* error, std::size_t errorSize);
}

namespace pw::video {

inline constexpr const char* ENTRY_NAME = "PathwardenOpenVideo";
/// Beside the program's folder, in ../lib/pathwarden.
inline constexpr const char* MODULE_NAME = "libpathwarden-video.so";

/// The largest pictures that are decoded at all: a little above full HD, and never a side longer than 4096.
inline constexpr int LONGEST_SIDE = 4096;
inline constexpr std::int64_t MOST_PIXELS = std::int64_t{2048} * 1152;
/// The longest sound track that is decoded, in seconds; a longer one is not heard. At the highest rate that is taken,
/// 48 kHz in stereo, this is 35 MB.
inline constexpr int LONGEST_SOUND = 180;

} // namespace pw::video
