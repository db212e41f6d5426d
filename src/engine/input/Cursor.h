#pragma once

#include "base/Statics.h"

namespace pw {

/// The mouse's arrow, where the device has one.
class Cursor {
public:
    static bool IsVisible() { return !*s_isHidden; }
    static void SetVisible(bool visible) { *s_isHidden = !visible; }

private:
    static inline Static<bool> s_isHidden;
};

} // namespace pw
