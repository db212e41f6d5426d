#pragma once

#include "base/encoding/Hashes.h"
#include "base/text/Strings.h"

#include <string>
#include <string_view>

namespace pw {

namespace Encryption {

/// The digest of the text as ASCII, in 32 upper-case hexadecimal digits.
inline std::string CalculateMD5Hash(std::string_view input) {
    return Hashes::ToHex(Hashes::Md5(Strings::ToAscii(input)));
}

} // namespace Encryption

} // namespace pw
