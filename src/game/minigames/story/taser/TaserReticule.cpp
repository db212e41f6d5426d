/*
 * Keeps the most recently created aim mark in a shared static reference and projects its world
 * position through the main camera on request.
 */
#include "game/minigames/story/taser/TaserReticule.h"

#include "engine/fields/Fields.h"
#include "engine/render/Camera.h"

namespace pw {

PW_REGISTER(TaserReticule);

void TaserReticule::OnCreate() {
    *s_instance = this;
}

void TaserReticule::OnDestroy() {
    // A newer mark may already hold the reference, and the old one's destruction must not clear
    // it.
    if (s_instance->Get() == this) {
        *s_instance = nullptr;
    }
}

Vec2 TaserReticule::ScreenPosition() const {
    const Ref<Camera> camera = Camera::Main();
    return camera ? Vec2(camera->WorldToScreenPoint(Object().Position())) : Vec2(0);
}

} // namespace pw
