#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

/// One-member gzip streams, in memory.
namespace pw::Gzip {

inline constexpr std::size_t DEFAULT_MAX_SIZE = std::size_t{64} << 20;

std::string Compress(std::string_view bytes);
/// None when the stream is damaged or cut short, or holds more than maxSize bytes.
std::optional<std::string> Decompress(std::string_view stream, std::size_t maxSize = DEFAULT_MAX_SIZE);

} // namespace pw::Gzip
