/*
 * Turns a list of points into knots in the world, each marked with its share of the line's length,
 * and hands them to SubmitRibbon to be culled and drawn.
 */
#include "engine/render/renderers/LineRenderer.h"

#include "engine/fields/Fields.h"

namespace pw {

PW_REGISTER(LineRenderer);

void LineRenderer::Describe(Fields<LineRenderer>& fields) {
    fields.Inherit<RibbonRenderer>();
    fields.Add("positions", &LineRenderer::m_positions);
    fields.Add("useWorldSpace", &LineRenderer::m_useWorldSpace);
    fields.Add("loop", &LineRenderer::m_loop);
}

void LineRenderer::Submit(const View& view, RenderQueue& queue) {
    const bool isClosed = m_loop && m_positions.size() > 2;
    std::vector<Knot> knots;
    float length = 0;
    // A closed line visits its first point again, so three points give the knots 0, 1, 2, 0.
    for (std::size_t index = 0; index < m_positions.size() + (isClosed ? 1 : 0); ++index) {
        const Vec3 given = m_positions[index % m_positions.size()];
        const Vec3 position = m_useWorldSpace ? given : Object().TransformPoint(given);
        length += knots.empty() ? 0 : glm::distance(knots.back().position, position);
        knots.push_back({position, length});
    }
    // Until here along holds the distance from the start, since the whole length is known only
    // now: 0, 2, 8 become 0, 0.25, 1.
    for (Knot& knot : knots) {
        knot.along = InverseLerp(0, length, knot.along);
    }
    SubmitRibbon(view, queue, knots, isClosed);
}

} // namespace pw
