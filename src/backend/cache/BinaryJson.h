#pragma once

#include "base/json/Json.h"

/// An exact encoding of JSON values: unlike text, it keeps the kind and every bit of each number. A value is the index
/// of its kind in one byte, then its content, little-endian; a text, list or table starts with a 32-bit count.
namespace pw::BinaryJson {

std::string Encode(const Json& value);
/// Null when the bytes are malformed. Whatever follows the value is ignored.
Json Decode(std::string_view bytes);

} // namespace pw::BinaryJson
