#pragma once

#include "base/Statics.h"

namespace pw {

/// What other screens need to know of the button that leads to the city map.
struct CityMapButton {
    /// True while the map's money tutorial is pointing at the button.
    static inline Static<bool> FtueActive;
};

} // namespace pw
