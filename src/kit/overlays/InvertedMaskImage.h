#pragma once

#include "engine/ui/Mask.h"
#include "engine/ui/graphics/Image.h"

namespace pw {

/// An image that shows only where the masks above it would hide another: a veil with a window in it.
class InvertedMaskImage : public Image, public IOutsideMask {};

} // namespace pw
