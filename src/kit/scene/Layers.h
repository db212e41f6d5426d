#pragma once

#include <string_view>

namespace pw {

/// The names that a `Layer` goes by.
namespace Layers {
inline constexpr std::string_view DEFAULT = "Default";
inline constexpr std::string_view TRANSPARENT_FX = "TransparentFX";
inline constexpr std::string_view IGNORE_RAYCAST = "Ignore Raycast";
inline constexpr std::string_view WATER = "Water";
inline constexpr std::string_view UI = "UI";
inline constexpr std::string_view POST_PROCESSING = "PostProcessing";
inline constexpr std::string_view CAR = "Car";
inline constexpr std::string_view TASER_TARGET = "TaserTarget";
inline constexpr std::string_view BUILDINGS = "Buildings";
} // namespace Layers

} // namespace pw
