#include "kit/touch/DragControl.h"

#include "engine/fields/Fields.h"

namespace pw {

PW_REGISTER(DragControl);

void DragControl::OnUpdate() {
    if (const std::optional<Vec2> offset = MeasureOffset()) {
        Report(*offset);
        ResetOffset();
    }
}

} // namespace pw
