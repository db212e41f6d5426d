#pragma once

#include <string>
#include <string_view>

/// Digests of bytes, as raw bytes.
namespace pw::Hashes {

std::string Md5(std::string_view bytes);
std::string HmacSha256(std::string_view key, std::string_view message);
/// Two upper-case digits for each byte.
std::string ToHex(std::string_view bytes);

} // namespace pw::Hashes
