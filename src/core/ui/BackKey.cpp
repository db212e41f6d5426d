/*
 * Sends the back event in the input phase, and once for each press, as it tests for the key going
 * down and not for its being held.
 */
#include "core/ui/BackKey.h"

#include "core/events/CoreEvents.h"
#include "engine/input/Input.h"
#include "engine/scene/World.h"

namespace pw {

void BackKey::Watch() {
    World::Get<BackKey>();
}

void BackKey::Run(Phase phase) {
    if (phase == Phase::INPUT && Input::KeyWentDown(Key::ESCAPE)) {
        CoreEvents::SendSystemBackPressedEvent();
    }
}

} // namespace pw
