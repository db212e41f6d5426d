/*
 * Evaluates a curve made of cubic pieces between keys. The constructor sorts the keys by time, and
 * Evaluate depends on that order for its binary search.
 */
#include "base/math/AnimationCurve.h"

#include <algorithm>

namespace pw {

AnimationCurve::AnimationCurve(std::vector<Key> keys) : m_keys(std::move(keys)) {
    std::ranges::sort(m_keys, {}, &Key::time);
}

AnimationCurve AnimationCurve::Linear(float startTime, float startValue, float endTime, float endValue) {
    // Keys at the same time would divide by zero, so they get a flat slope.
    const float slope = startTime == endTime ? 0 : (endValue - startValue) / (endTime - startTime);
    return AnimationCurve({{startTime, startValue, slope, slope}, {endTime, endValue, slope, slope}});
}

AnimationCurve AnimationCurve::EaseInOut(float startTime, float startValue, float endTime, float endValue) {
    // The slopes keep their default of 0, which makes the curve level at both ends.
    return AnimationCurve({{startTime, startValue}, {endTime, endValue}});
}

float AnimationCurve::Evaluate(float time) const {
    if (m_keys.empty()) {
        return 0;
    }
    const auto next = std::ranges::upper_bound(m_keys, time, {}, &Key::time);
    if (next == m_keys.begin() || next == m_keys.end()) {
        return next == m_keys.begin() ? next->value : m_keys.back().value;
    }
    const Key& from = *std::prev(next);
    // Here from.time <= time < next->time, so the span is never zero. Slopes are per unit of time,
    // hence the factor span below. Linear(0, 0, 2, 4) at 0.5 has t = 0.25 and gives 0.625 + 0.375
    // = 1.
    const float span = next->time - from.time;
    const float t = (time - from.time) / span;
    const float u = 1 - t;
    return from.value + (next->value - from.value) * t * t * (3 - 2 * t) +
           span * t * u * (from.outSlope * u - next->inSlope * t);
}

} // namespace pw
