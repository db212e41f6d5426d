/*
 * Evaluates, measures and edits a chain of cubic Bezier curves. Locate turns a parameter into four
 * neighbouring points and a fraction, which the static formulas then blend. With distributed
 * evaluation, Distribute first remaps the parameter through the shares that CalculateDistribution
 * last stored, so a measurement has to come before it. SetControlPoint drags an anchor's handles
 * along, and EnforceMode then places the handle across the anchor. The lists have to agree
 * throughout: one mode for each anchor.
 */
#include "kit/paths/Spline.h"

#include "engine/fields/Fields.h"

#include <limits>

namespace pw {

PW_REGISTER(Spline);

void Spline::Describe(Fields<Spline>& fields) {
    fields.Add("points", &Spline::m_points);
    fields.Add("modes", &Spline::m_modes);
    fields.Add("loop", &Spline::m_loop);
    fields.Add("distributedEvaluation", &Spline::m_distributedEvaluation);
    fields.Add("isInWorldSpace", &Spline::m_isInWorldSpace);
    fields.Add("showDirection", &Spline::m_showDirection);
    fields.Add("directionColour", &Spline::m_directionColour);
    fields.Add("stepsPerCurve", &Spline::m_stepsPerCurve);
    fields.Add("directionScale", &Spline::m_directionScale);
    fields.Add("renderWhenNotSelected", &Spline::m_renderWhenNotSelected);
}

void Spline::OnCreate() {
    // The points have to exist first, since the number of modes and the division by the curve
    // count both come from them.
    InitSpline();
    GiveEachAnchorAMode();
    CalculateDistribution();
}

Vec3 Spline::GetPoint(Vec3 p0, Vec3 p1, Vec3 p2, float t) {
    t = Clamp01(t);
    const float rest = 1 - t;
    return rest * rest * p0 + 2 * rest * t * p1 + t * t * p2;
}

Vec3 Spline::GetPoint(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) {
    t = Clamp01(t);
    const float rest = 1 - t;
    return rest * rest * rest * p0 + 3 * rest * rest * t * p1 + 3 * rest * t * t * p2 + t * t * t * p3;
}

Vec3 Spline::GetFirstDerivative(Vec3 p0, Vec3 p1, Vec3 p2, float t) {
    return 2 * (1 - t) * (p1 - p0) + 2 * t * (p2 - p1);
}

Vec3 Spline::GetFirstDerivative(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) {
    t = Clamp01(t);
    const float rest = 1 - t;
    return 3 * rest * rest * (p1 - p0) + 6 * rest * t * (p2 - p1) + 3 * t * t * (p3 - p2);
}

float Spline::AccuracyToStepSize(float accuracy) {
    constexpr float FINEST = 0.001f;
    constexpr float COARSEST = 0.2f;
    // An accuracy of 100 gives steps of 0.01, while 2 would give 0.5 and is held to 0.2. Zero or
    // less takes the coarsest step and never reaches the division.
    return accuracy <= 0 ? COARSEST : Clamp(1 / accuracy, FINEST, COARSEST);
}

Vec3 Spline::GetPoint(float t) const {
    const Vec3 point = GetPointInternal(t, m_distributedEvaluation);
    return m_isInWorldSpace ? point : Object().TransformPoint(point);
}

Vec3 Spline::GetPointInternal(float t, bool distributedEvaluation) const {
    const auto [i, along] = Locate(distributedEvaluation && t < 1 ? Distribute(t) : t);
    return GetPoint(m_points.at(i), m_points.at(i + 1), m_points.at(i + 2), m_points.at(i + 3), along);
}

Vec3 Spline::GetVelocity(float t) const {
    const auto [i, along] = Locate(t);
    return GetFirstDerivative(m_points.at(i), m_points.at(i + 1), m_points.at(i + 2), m_points.at(i + 3), along) -
           Object().LocalPosition();
}

Spline::Place Spline::Locate(float t) const {
    // Without this branch t = 1 would start at the last anchor, which has no three points after
    // it. The negated test catches NaN as well.
    if (!(t < 1)) {
        return {ControlPointCount() - 4, 1};
    }
    // With 7 points there are 2 curves, so t = 0.75 becomes 1.5: first point 3, halfway along.
    const float curves = Clamp01(t) * static_cast<float>(CurveCount());
    return {3 * static_cast<int>(curves), curves - std::trunc(curves)};
}

float Spline::Distribute(float t) const {
    const float span = 1 / static_cast<float>(CurveCount());
    float passed = 0;
    float curve = 0;
    for (const float share : m_segmentDistribution) {
        // Finds the curve in which t of the total length falls. With shares 0.25 and 0.75, t = 0.5
        // lies a third into the second curve and becomes 0.5 + 0.5 / 3, about 0.667. An empty
        // share is passed over, as it can't be divided by.
        if (share > 0 && passed + share >= t) {
            return span * curve + span * ((t - passed) / share);
        }
        passed += share;
        ++curve;
    }
    return 1; // the shares can add up to a little less than the whole
}

float Spline::GetLengthApproximately(float startNormalizedT, float endNormalizedT, float accuracy) const {
    const float low = std::max(std::min(startNormalizedT, endNormalizedT), 0.0f);
    const float high = std::min(std::max(startNormalizedT, endNormalizedT), 1.0f);
    // The step is a fraction of the range and not of the whole chain, so a short stretch gets as
    // many samples as a long one.
    const float step = (high - low) * AccuracyToStepSize(accuracy);
    // Plain evaluation is needed here, because the shares behind the distributed kind are
    // themselves computed from these lengths.
    Vec3 previous = GetPointInternal(low, false);
    float length = 0;
    // Over a tiny range the step can be too small to move t at all.
    for (float t = low + step; t < high && t + step > t; t += step) {
        const Vec3 point = GetPointInternal(t, false);
        length += glm::distance(point, std::exchange(previous, point));
    }
    // Closes the gap between the last sample and the end of the range, whatever the step left
    // over.
    return length + glm::distance(previous, GetPointInternal(high, false));
}

void Spline::CalculateDistribution() {
    const float total = GetLengthApproximately(0, 1, 100);
    const float span = 1 / static_cast<float>(CurveCount());
    m_segmentDistribution.clear();
    for (int curve = 0; curve < CurveCount(); ++curve) {
        const auto index = static_cast<float>(curve);
        // When all points coincide there is no length to divide by, and the curves get equal
        // shares, such as 0.5 each for two.
        m_segmentDistribution.push_back(
            total > 0 ? GetLengthApproximately(span * index, span * (index + 1), 100) / total : span);
    }
}

Vec3 Spline::FindClosestPoint(Vec3 worldPos, float& normalizedT, float accuracy) const {
    const float step = AccuracyToStepSize(accuracy);
    float least = std::numeric_limits<float>::infinity();
    Vec3 closest(0);
    // Stays -1, with a zero point returned, if no sample compares as nearer, as with a NaN
    // position.
    normalizedT = -1;
    for (float t = 0; t < 1; t += step) {
        const Vec3 point = GetPoint(t);
        // Squared distances rank the same as distances and spare the root. On a tie the earlier
        // sample stays.
        if (const float squared = glm::dot(worldPos - point, worldPos - point); squared < least) {
            least = squared;
            closest = point;
            normalizedT = t;
        }
    }
    return closest;
}

void Spline::SetPoints(std::vector<Vec3> points) {
    m_points = std::move(points);
    GiveEachAnchorAMode();
}

void Spline::GiveEachAnchorAMode() {
    // Existing modes are kept and added ones are Free. 7 points make 2 curves and so 3 modes.
    m_modes.resize(CurveCount() + 1, BezierControlPointMode::Free);
}

void Spline::SetLoop(bool loop) {
    m_loop = loop;
    if (loop) {
        m_modes.at(m_modes.size() - 1) = m_modes.at(0);
        // The loop flag is already up, so writing point 0 also copies it onto the last point and
        // closes the chain.
        SetControlPoint(0, m_points.at(0));
    }
}

void Spline::SetControlPoint(int index, Vec3 point) {
    if (m_isInWorldSpace) {
        point = Object().InverseTransformPoint(point);
    }
    if (index % 3 == 0) {
        // Has to run before the anchor is overwritten, as the shift is measured from its old
        // position.
        MoveHandlesOf(index, point);
    }
    m_points.at(index) = point;
    EnforceMode(index);
}

void Spline::MoveHandlesOf(int anchor, Vec3 point) {
    const Vec3 shift = point - m_points.at(anchor);
    const int last = ControlPointCount() - 1;
    if (m_loop && (anchor == 0 || anchor == last)) {
        m_points.at(1) += shift;
        m_points.at(last - 1) += shift;
        // In a loop both ends are one anchor. Of 7 points, moving 0 also writes 6, and moving 6
        // also writes 0.
        m_points.at(last - anchor) = point;
        return;
    }
    if (anchor > 0) {
        m_points[anchor - 1] += shift;
    }
    if (anchor < last) {
        m_points[anchor + 1] += shift;
    }
}

void Spline::SetControlPointMode(int index, BezierControlPointMode mode) {
    const int anchor = AnchorOf(index);
    m_modes.at(anchor) = mode;
    if (m_loop && (anchor == 0 || anchor == CurveCount())) {
        m_modes.front() = m_modes.back() = mode;
    }
    EnforceMode(index);
}

void Spline::EnforceMode(int index) {
    // An anchor shares its mode with both handles: points 2, 3 and 4 all belong to anchor 1.
    const int anchor = AnchorOf(index);
    const BezierControlPointMode mode = m_modes.at(anchor);
    if (mode == BezierControlPointMode::Free || (!m_loop && (anchor == 0 || anchor == CurveCount()))) {
        return;
    }
    const int middle = 3 * anchor;
    // Past either end the handle is found at the other one. Of 7 points, anchor point 0 has 5
    // before it, and 6 has 1 after it.
    const int before = middle > 0 ? middle - 1 : ControlPointCount() - 2;
    const int after = middle + 1 < ControlPointCount() ? middle + 1 : 1;
    const Vec3 centre = m_points.at(middle);
    Vec3& enforced = m_points.at(index <= middle ? after : before);
    Vec3 tangent = centre - m_points.at(index <= middle ? before : after);
    if (mode == BezierControlPointMode::Aligned) {
        // Aligned takes only the direction and keeps the moved handle's own distance; Mirrored
        // uses the opposite handle's offset whole.
        tangent = Normalized(tangent) * glm::distance(centre, enforced);
    }
    enforced = centre + tangent;
}

void Spline::AddPointAtIndex(int point) {
    const int end = 3 * point;
    if (point == 0 || end > ControlPointCount()) {
        return;
    }
    const Vec3 middle = (m_points.at(end - 3) + m_points.at(end)) / 2.0f;
    // Three points go in before the end anchor's leading handle, which keeps the anchor pattern.
    // With 4 points and anchor 1, the new ones become 2, 3 and 4, and the old 2 and 3 become 5 and
    // 6.
    m_points.insert(m_points.begin() + end - 1, {middle - Axis::RIGHT, middle, middle + Axis::RIGHT});
    m_modes.push_back(m_modes.at(m_modes.size() - 1));
    EnforceMode(ControlPointCount() - 4);
    if (m_loop) {
        m_points.back() = m_points.front();
        m_modes.back() = m_modes.front();
        EnforceMode(0);
    }
}

void Spline::Reset() {
    m_points = {{1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}};
    m_modes = {BezierControlPointMode::Free, BezierControlPointMode::Free};
}

void Spline::InitSpline() {
    if (m_points.empty()) {
        Reset();
    }
}

} // namespace pw
