/*
 * Builds a band of triangles from a row of knots. SubmitRibbon tests the bounds and opens the
 * shape, then adds two vertices for each knot, set apart by Mitre's direction and half of WidthAt.
 * Colour and width both follow the knot's place along the band.
 */
#include "engine/render/renderers/RibbonRenderer.h"

#include "engine/fields/Fields.h"
#include "engine/render/queue/RenderQueue.h"

namespace pw {
namespace {

/// From a knot to the edge of a band of width 2, longer at a corner so that both arms keep their width.
Vec3 Mitre(Vec3 arriving, Vec3 leaving, Vec3 facing) {
    constexpr float LONGEST = 2;
    const Vec3 before = Normalized(glm::cross(Normalized(arriving), facing));
    const Vec3 after = Normalized(glm::cross(Normalized(leaving), facing));
    const Vec3 side = Normalized(before + after);
    // The dot product is the cosine of half the turn, so at a right angle the edge grows to 1 /
    // 0.71, about 1.41. The floor of 1 / LONGEST keeps sharp turns from shooting out long spikes.
    return side / std::max({glm::dot(side, before), glm::dot(side, after), 1 / LONGEST});
}

} // namespace

void RibbonRenderer::Describe(Fields<RibbonRenderer>& fields) {
    fields.Inherit<ShapeRenderer>();
    fields.Add("startColor", &RibbonRenderer::m_startColor);
    fields.Add("endColor", &RibbonRenderer::m_endColor);
    fields.Add("width", &RibbonRenderer::m_width);
    fields.Add("widthCurve", &RibbonRenderer::m_widthCurve);
    fields.Add("flat", &RibbonRenderer::m_flat);
}

float RibbonRenderer::WidthAt(float along) const {
    return m_width * (m_widthCurve.Keys().empty() ? 1 : m_widthCurve.Evaluate(along));
}

void RibbonRenderer::SubmitRibbon(const View& view, RenderQueue& queue, std::span<const Knot> knots,
                                  bool isClosed) const {
    if (knots.size() < 2 || (m_startColor.a <= 0 && m_endColor.a <= 0)) {
        return;
    }
    Bounds bounds{knots[0].position, knots[0].position};
    for (const Knot& knot : knots) {
        // Mitre gives at most 2, and half the width times 2 is the whole width, so no corner
        // leaves these bounds.
        const float reach = std::abs(WidthAt(knot.along));
        bounds = bounds.Union({knot.position - reach, knot.position + reach});
    }
    if (!BeginShape(view, queue, bounds)) {
        return;
    }
    const std::size_t last = knots.size() - 1;
    for (std::size_t index = 0; index <= last; ++index) {
        const auto [position, along] = knots[index];
        // The last knot of a closed band repeats the first, so the neighbours skip it: with knots
        // 0 to 3, knot 0 follows knot 2, and knot 3 leads to knot 1. The ends of an open band
        // stand in for their own missing neighbours.
        const Vec3 previous = knots[index > 0 ? index - 1 : (isClosed ? last - 1 : 0)].position;
        const Vec3 next = knots[index < last ? index + 1 : (isClosed ? 1 : last)].position;
        const Vec3 facing = m_flat ? Axis::UP : Normalized(view.eye - position);
        const Vec3 side = Mitre(position - previous, next - position, facing) * WidthAt(along) / 2.0f;
        const Color color = Tinted(Lerp(m_startColor, m_endColor, along));
        if (index < last) {
            // The indices count from the vertices about to be added: 0 and 1 are this knot's, 2
            // and 3 the next one's. So this comes before the vertices, and the last knot adds
            // none.
            queue.AddTriangles(std::array<std::uint32_t, 6>{0, 1, 2, 2, 1, 3});
        }
        queue.shapeVertices.push_back({position + side, {along, 0}, color});
        queue.shapeVertices.push_back({position - side, {along, 1}, color});
    }
}

} // namespace pw
