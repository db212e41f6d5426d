#include "kit/touch/OffsetControl.h"

#include "engine/fields/Fields.h"

namespace pw {

PW_REGISTER(OffsetControl);

void OffsetControl::OnUpdate() {
    if (const std::optional<Vec2> offset = MeasureOffset()) {
        Report(*offset);
    }
}

} // namespace pw
