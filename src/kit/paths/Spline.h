#pragma once

#include "base/math/Color.h"
#include "engine/scene/Component.h"

#include <vector>

namespace pw {

/// How the two handles of an anchor are tied: not at all, in line, or in line and equally long.
enum class BezierControlPointMode { Free, Aligned, Mirrored };

/// A chain of cubic Bezier curves in its object's space. Every third point is an anchor, and the two between are
/// handles. A parameter runs from 0 to 1 over the whole chain. An index outside the lists throws.
class Spline : public Component {
public:
    static void Describe(Fields<Spline>& fields);

    static Vec3 GetPoint(Vec3 p0, Vec3 p1, Vec3 p2, float t);
    static Vec3 GetPoint(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t);
    /// Unlike the other three, this does not clamp t.
    static Vec3 GetFirstDerivative(Vec3 p0, Vec3 p1, Vec3 p2, float t);
    static Vec3 GetFirstDerivative(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t);
    static float AccuracyToStepSize(float accuracy);

    /// In the world.
    Vec3 GetPoint(float t) const;
    /// In its own space. Distributed, equal steps of t cover about equal lengths.
    Vec3 GetPointInternal(float t, bool distributedEvaluation) const;
    /// The derivative in its own space, less the object's local position.
    Vec3 GetVelocity(float t) const;
    float GetLengthApproximately(float startNormalizedT, float endNormalizedT, float accuracy = 50) const;
    /// The nearest of the samples, which stop short of the very end.
    Vec3 FindClosestPoint(Vec3 worldPos, float& normalizedT, float accuracy = 100) const;

    int ControlPointCount() const { return static_cast<int>(m_points.size()); }
    int CurveCount() const { return (ControlPointCount() - 1) / 3; }
    const std::vector<Vec3>& Points() const { return m_points; }
    void SetPoints(std::vector<Vec3> points);
    bool Loop() const { return m_loop; }
    void SetLoop(bool loop);

    Vec3 GetControlPoint(int index) const { return m_points.at(index); }
    /// An anchor takes its handles along.
    void SetControlPoint(int index, Vec3 point);
    BezierControlPointMode GetControlPointMode(int index) const { return m_modes.at(AnchorOf(index)); }
    void SetControlPointMode(int index, BezierControlPointMode mode);
    /// Moves the handle across the anchor from this point to where the anchor's mode wants it.
    void EnforceMode(int index);
    /// Splits the curve that ends at this anchor, counted in anchors.
    void AddPointAtIndex(int point);
    void Reset();
    void InitSpline();
    /// Measures the curves. Edits do not, so call it after them.
    void CalculateDistribution();

    // How an editor shows it.
    bool ShowDirection() const { return m_showDirection; }
    bool RenderWhenNotSelected() const { return m_renderWhenNotSelected; }
    Color GetDirectionColour() const { return m_directionColour; }
    float GetDirectionScale() const { return m_directionScale; }
    int GetDirectionStepSize() const { return m_stepsPerCurve; }
    bool IsInWorldSpace() const { return m_isInWorldSpace; }

private:
    struct Place {
        int first; // the curve's first point
        float along;
    };

    static int AnchorOf(int index) { return (index + 1) / 3; }

    void OnCreate() override;

    Place Locate(float t) const;
    float Distribute(float t) const;
    void MoveHandlesOf(int anchor, Vec3 point);
    void GiveEachAnchorAMode();

    std::vector<Vec3> m_points;
    std::vector<BezierControlPointMode> m_modes;
    bool m_loop = false;
    bool m_distributedEvaluation = false;
    bool m_isInWorldSpace = false;
    bool m_showDirection = false;
    Color m_directionColour{0, 1, 0, 1};
    int m_stepsPerCurve = 10;
    float m_directionScale = 0.5f;
    bool m_renderWhenNotSelected = false;

    std::vector<float> m_segmentDistribution; // each curve's share of the length
};

} // namespace pw
