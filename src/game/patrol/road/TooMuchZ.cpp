/*
 * Subscribes a component's object to the world shift: an offset of 1000 takes 1000 off its z.
 */
#include "game/patrol/road/TooMuchZ.h"

#include "engine/fields/Fields.h"
#include "game/common/GameplayEvents.h"

namespace pw {

PW_REGISTER(TooMuchZ);

void TooMuchZ::ShiftWithTheWorld(Component& component) {
    GameplayEvents::TooMuchZ.Add(&component, [&component](float offset) { component.Object().Move({0, 0, -offset}); });
}

} // namespace pw
