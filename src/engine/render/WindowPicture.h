#pragma once

#include <cstdint>
#include <functional>
#include <span>

namespace pw {

/// The window's own pixels, where a picture made in the processor may go straight, for the window to show itself: rows
/// from the top down, each pixel's bytes blue, green, red and one that is not shown. Empty where it cannot take one.
using WindowPicture = std::function<std::span<std::uint32_t>()>;

} // namespace pw
