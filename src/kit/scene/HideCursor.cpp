#include "kit/scene/HideCursor.h"

#include "engine/fields/Fields.h"
#include "engine/input/Cursor.h"

namespace pw {

PW_REGISTER(HideCursor);

void HideCursor::OnUpdate() {
    Cursor::SetVisible(false);
}

} // namespace pw
