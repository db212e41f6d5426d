/*
 * Holds four colour channels and does arithmetic on them directly, without clamping and without
 * leaving sRGB. Only FromLinear and ToLinear change the colour space; From and ToVec4 just repack
 * the same numbers.
 */
#pragma once

#include "base/math/Math.h"

#include <optional>
#include <string_view>

namespace pw {

/// A colour as a designer writes it: sRGB with straight alpha. Channels may exceed 1.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    // Color is still incomplete here, so the constants are only declared, and defined as constexpr
    // after the struct.
    static const Color WHITE, BLACK, CLEAR;

    /// Reads "#rrggbb" or "#rrggbbaa".
    static std::optional<Color> Parse(std::string_view text);
    static constexpr Color From(Vec4 v) { return {v.x, v.y, v.z, v.w}; }
    static Color FromLinear(Vec4 linear);

    constexpr Vec4 ToVec4() const { return {r, g, b, a}; }
    Vec4 ToLinear() const;
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    bool operator==(const Color&) const = default;
    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    // Alpha is scaled as well: WHITE * 0.5f is half transparent. Follow with WithAlpha to dim the
    // colour alone.
    constexpr Color operator*(float f) const { return {r * f, g * f, b * f, a * f}; }
};

inline constexpr Color Color::WHITE{1, 1, 1, 1};
inline constexpr Color Color::BLACK{0, 0, 0, 1};
inline constexpr Color Color::CLEAR{0, 0, 0, 0};

} // namespace pw
