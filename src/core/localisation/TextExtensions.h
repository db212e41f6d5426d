/*
 * Caps alpha at 1 before setting it; negative values pass through unchanged.
 */
#pragma once

#include "engine/ui/graphics/Text.h"

#include <algorithm>

namespace pw {

namespace TextExtensions {

inline void SetTextAlpha(Text& text, float alpha) {
    text.SetAlpha(std::min(alpha, 1.0f));
}

} // namespace TextExtensions

} // namespace pw
