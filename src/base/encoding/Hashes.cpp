/*
 * Computes digests with OpenSSL and returns them as raw bytes, which ToHex can turn into text. A
 * digest that OpenSSL refuses to compute throws, so an empty result never stands for a failure.
 */
#include "base/encoding/Hashes.h"

#include <array>
#include <stdexcept>

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

namespace pw::Hashes {

std::string Md5(std::string_view bytes) {
    // Has room for the longest digest; the size that OpenSSL reports says how much to keep, 16
    // bytes for MD5.
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned size = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), &size, EVP_md5(), nullptr) != 1) {
        throw std::runtime_error("MD5 is not available");
    }
    return {digest.begin(), digest.begin() + size};
}

std::string HmacSha256(std::string_view key, std::string_view message) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned size = 0;
    // A null key would mean "the previous key" to OpenSSL.
    if (!HMAC(EVP_sha256(), key.empty() ? "" : key.data(), static_cast<int>(key.size()),
              reinterpret_cast<const unsigned char*>(message.data()), message.size(), digest.data(), &size)) {
        throw std::runtime_error("HMAC-SHA256 is not available");
    }
    return {digest.begin(), digest.begin() + size};
}

std::string ToHex(std::string_view bytes) {
    std::string hex;
    // Reading each byte as unsigned keeps it to two digits: 0xE9 gives "E9".
    for (const unsigned char byte : bytes) {
        fmt::format_to(std::back_inserter(hex), "{:02X}", byte);
    }
    return hex;
}

} // namespace pw::Hashes
