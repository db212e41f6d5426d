/*
 * Converts between bytes and Base64 with OpenSSL's block functions. Decode strips white space and
 * checks the padding itself, because EVP_DecodeBlock counts padding as zero bytes of output.
 */
#include "base/encoding/Base64.h"

#include <openssl/evp.h>

namespace pw::Base64 {

std::string Encode(std::string_view bytes) {
    // Every three bytes, or part of three, take four digits: 4 bytes give 8.
    std::string text((bytes.size() + 2) / 3 * 4, '\0');
    EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), reinterpret_cast<const unsigned char*>(bytes.data()),
                    static_cast<int>(bytes.size()));
    return text;
}

std::optional<std::string> Decode(std::string_view text) {
    std::string digits(text);
    std::erase_if(digits, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
    const std::size_t firstPad = std::min(digits.find('='), digits.size());
    const std::size_t padding = digits.size() - firstPad;
    if (digits.size() % 4 != 0 || padding > 2 || digits.find_first_not_of('=', firstPad) != std::string::npos) {
        return std::nullopt;
    }
    std::string bytes(digits.size() / 4 * 3, '\0');
    const int size =
        EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()),
                        reinterpret_cast<const unsigned char*>(digits.data()), static_cast<int>(digits.size()));
    // A failed decode returns -1, which matches no size.
    if (size != std::ssize(bytes)) {
        return std::nullopt;
    }
    // "TQ==" decodes to three bytes; dropping two for the padding leaves "M".
    bytes.resize(bytes.size() - padding);
    return bytes;
}

} // namespace pw::Base64
