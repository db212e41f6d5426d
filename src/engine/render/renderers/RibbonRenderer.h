#pragma once

#include "base/math/AnimationCurve.h"
#include "engine/render/renderers/ShapeRenderer.h"

namespace pw {

/// A band through a row of points, whose width and colour change from its start to its end.
class RibbonRenderer : public ShapeRenderer {
public:
    static void Describe(Fields<RibbonRenderer>& fields);

    Color StartColor() const { return m_startColor; }
    void SetStartColor(Color color) { m_startColor = color; }
    Color EndColor() const { return m_endColor; }
    void SetEndColor(Color color) { m_endColor = color; }
    void SetWidth(float width) { m_width = width; }
    /// Multiplies the width, from 0 at the start to 1 at the end. A curve without keys changes nothing.
    void SetWidthCurve(AnimationCurve curve) { m_widthCurve = std::move(curve); }

protected:
    struct Knot {
        Vec3 position; // in the world
        float along;   // 0 at the start, 1 at the end
    };

    void SubmitRibbon(const View& view, RenderQueue& queue, std::span<const Knot> knots, bool isClosed) const;

private:
    float WidthAt(float along) const;

    Color m_startColor;
    Color m_endColor;
    float m_width = 0.1f;
    AnimationCurve m_widthCurve;
    bool m_flat = false; // lies on the ground, where otherwise it turns to the camera
};

} // namespace pw
