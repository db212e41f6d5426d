#pragma once

#include "engine/ui/graphics/Graphic.h"

namespace pw {

/// An unseen surface that stops the pointer.
class NonDrawingGraphic : public Graphic {
public:
    NonDrawingGraphic() { SetBlocksPointer(true); }
};

} // namespace pw
