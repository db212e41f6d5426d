#pragma once

#include "base/math/Math.h"

#include <string>
#include <vector>

namespace pw {

/// An animation as a model file holds it: keyframes for nodes that are found by name, in the game's axes.
struct NodeClip {
    enum class Property { POSITION, ROTATION, SCALE };

    struct Channel {
        std::string node;
        Property property = Property::POSITION;
        bool isStepped = false;
        /// Ascending, and never empty.
        std::vector<float> times;
        /// One for each time; a rotation is the quaternion's x, y, z, w.
        std::vector<Vec4> values;
    };

    std::string name;
    float length = 0;
    std::vector<Channel> channels;
};

} // namespace pw
