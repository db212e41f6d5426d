#pragma once

#include "base/encoding/Base64.h"
#include "base/encoding/Hashes.h"
#include "base/text/Strings.h"

#include <string>
#include <string_view>

namespace pw {

namespace Crypto {

/// The signature of a request: HMAC-SHA256 over both texts as ASCII, in Base64.
inline std::string GetHMAC(std::string_view authCreationKey, std::string_view requestData) {
    return Base64::Encode(Hashes::HmacSha256(Strings::ToAscii(authCreationKey), Strings::ToAscii(requestData)));
}

} // namespace Crypto

} // namespace pw
