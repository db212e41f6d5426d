#pragma once

namespace pw {

struct DrawList2D;

/// Adds everything that shows on the canvases, from the back to the front.
void PaintUi(DrawList2D& list);

} // namespace pw
