#pragma once

#include "base/math/Math.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

/// The bytes of PNG and JPEG files. They may come from anywhere: nothing in them is trusted.
namespace pw::PictureFile {

/// None unless the file starts as a picture of a sensible size does.
std::optional<glm::ivec2> Measure(std::string_view file);
/// To RGBA, top row first. False when the file is damaged, or does not have just that many pixels.
bool Unpack(std::string_view file, std::span<std::uint8_t> pixels);
/// From pixels of one byte (grey) or of four (RGBA).
std::string PackPng(glm::ivec2 size, int bytesPerPixel, std::span<const std::uint8_t> pixels);

} // namespace pw::PictureFile
