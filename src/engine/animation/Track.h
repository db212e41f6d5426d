#pragma once

#include "engine/animation/NodeClip.h"

namespace pw {

class DataNode;

/// The keyframes of one property of one object.
struct Track {
    using Easing = float (*)(float);

    enum class Property { POSITION, EULER_ANGLES, ROTATION, SCALE, ACTIVE, ENABLED, FIELD };

    struct Key {
        float time = 0;
        Vec4 value{0};
        /// How the value gets here from the key before.
        Easing easing = nullptr;
    };

    /// Reads `"Object:property": [[time, value, easing], ...]`.
    static Track Read(const DataNode& node);
    static Track From(const NodeClip::Channel& channel);

    Vec4 Sample(float time) const;
    Vec4 Blend(Vec4 from, Vec4 to, float t) const;

    /// A path below the animator's object; empty for that object itself.
    std::string object;
    std::string component;
    std::string field;
    Property property = Property::POSITION;
    /// The one number that is animated, or -1 for all of them.
    int axis = -1;
    /// The values are added to the one that the object had at first.
    bool isRelative = false;
    std::vector<Key> keys;
};

} // namespace pw
