#pragma once

#include "engine/input/Display.h"
#include "engine/input/Input.h"

/// The pointer in units that are the same on every screen.
namespace pw::InputExtension {

/// In screen widths, on both axes.
inline Vec2 UnescaledMousePosition() {
    return Input::GetPointer().position / Display::Width();
}

} // namespace pw::InputExtension
