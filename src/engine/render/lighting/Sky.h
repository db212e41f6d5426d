#pragma once

#include "base/math/Color.h"
#include "engine/resources/Asset.h"

namespace pw {

/// What lies behind everything, and what glossy surfaces reflect.
struct Sky : Asset {
    static void Describe(Fields<Sky>& fields);

    Color zenith{0.31f, 0.63f, 0.96f};
    Color horizon{0.83f, 0.93f, 1};
    /// The sine of the height at which it has become the zenith's colour.
    float height = 0.38f;
    /// A halo about the sun; the alpha is its strength.
    Color glow = Color::CLEAR;
    /// How bright the stars are.
    float stars = 0;
};

} // namespace pw
