#pragma once

#include "base/math/Math.h"

#include <gmock/gmock.h>

namespace pw {

MATCHER_P(IsAbout, expected, "") {
    *result_listener << "(" << arg.x << ", " << arg.y << ", " << arg.z << ")";
    return glm::distance(arg, expected) < 0.02f;
}

/// Matches a point within two centimetres.
inline auto At(float x, float y, float z) {
    return IsAbout(Vec3(x, y, z));
}

} // namespace pw
