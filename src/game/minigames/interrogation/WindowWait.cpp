/*
 * Switches its object off as soon as `ShowInteroUIEvent` is sent; nothing here switches it on
 * again.
 */
#include "game/minigames/interrogation/WindowWait.h"

#include "engine/fields/Fields.h"
#include "game/common/GameplayEvents.h"

namespace pw {

PW_REGISTER(WindowWait);

void WindowWait::Describe(Fields<WindowWait>& /*fields*/) {}

void WindowWait::OnCreate() {
    GameplayEvents::ShowInteroUIEvent.Add(this, [this] { Object().SetActive(false); });
}

} // namespace pw
