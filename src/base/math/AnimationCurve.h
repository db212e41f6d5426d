#pragma once

#include <vector>

namespace pw {

/// A function of one variable, drawn through keys with a slope on each side. It is flat beyond its ends.
class AnimationCurve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        float inSlope = 0;
        float outSlope = 0;
    };

    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Key> keys);
    static AnimationCurve Linear(float startTime, float startValue, float endTime, float endValue);
    static AnimationCurve EaseInOut(float startTime, float startValue, float endTime, float endValue);

    /// A curve with no keys is 0 everywhere.
    float Evaluate(float time) const;
    const std::vector<Key>& Keys() const { return m_keys; }

private:
    std::vector<Key> m_keys;
};

} // namespace pw
