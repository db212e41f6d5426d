/*
 * Converts colours between hexadecimal text, sRGB channels and linear light. Alpha is never
 * curved.
 */
#include "base/math/Color.h"

#include <charconv>
#include <cstdint>

#include <glm/gtc/color_space.hpp>

namespace pw {

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) {
        return std::nullopt;
    }
    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) {
        return std::nullopt;
    }
    if (text.size() == 7) {
        // Six digits lack alpha, so an opaque one is appended: "#ff8000" becomes 0xff8000ff and
        // takes the same path as eight digits.
        bits = bits << 8 | 0xff;
    }
    return From(Vec4(bits >> 24, bits >> 16 & 0xff, bits >> 8 & 0xff, bits & 0xff) / 255.0f);
}

Color Color::FromLinear(Vec4 linear) {
    // The straight piece near zero also takes negative channels, for which pow would give NaN.
    const auto encode = [](float c) { return c < 0.0031308f ? c * 12.92f : 1.055f * std::pow(c, 1 / 2.4f) - 0.055f; };
    return {encode(linear.x), encode(linear.y), encode(linear.z), linear.w};
}

Vec4 Color::ToLinear() const {
    return glm::convertSRGBToLinear(ToVec4());
}

} // namespace pw
