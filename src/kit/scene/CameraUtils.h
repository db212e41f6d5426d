#pragma once

#include "engine/input/Display.h"

namespace pw {

/// Facts about the screen that cameras are set up by.
namespace CameraUtils {

/// True on a screen that is taller than 16:9 by some way.
inline bool PlayingOnLargeDevice() {
    return Display::Height() / Display::Width() > 1.8f;
}

} // namespace CameraUtils

} // namespace pw
