/*
 * Draws evenly spaced marks along a line of corners and lets them drift along it. OnUpdate moves
 * one offset, DotPositions turns it and the corners into points, and Submit draws a flat square at
 * each point.
 */
#include "game/minigames/citymap/RouteDots.h"

#include "engine/fields/Fields.h"
#include "engine/render/queue/RenderQueue.h"
#include "engine/scene/Time.h"

namespace pw {

PW_REGISTER(RouteDots);

void RouteDots::Describe(Fields<RouteDots>& fields) {
    fields.Inherit<ShapeRenderer>();
    fields.Add("color", &RouteDots::m_color);
    fields.Add("size", &RouteDots::m_size);
    fields.Add("spacing", &RouteDots::m_spacing);
    fields.Add("drift", &RouteDots::m_drift);
    fields.Add("lift", &RouteDots::m_lift);
}

void RouteDots::OnUpdate() {
    if (m_spacing > 0) {
        // Wrapped at one full step, where the pattern repeats, so the offset stays small.
        m_drifted = std::fmod(m_drifted + m_drift * Time::DeltaTime(), m_spacing);
    }
}

std::vector<Vec3> RouteDots::DotPositions() const {
    std::vector<Vec3> dots;
    // Without a positive step the loop below would never reach the end of a stretch.
    if (m_spacing <= 0) {
        return dots;
    }
    // Half a step in from the start, so that the first mark clears the car; then one every step, corners included.
    float toNext = m_spacing / 2 + m_drifted;
    // The distance left over carries past each corner. With a step of 2, no drift and stretches of
    // 3 and 4, marks fall at 1 and 3 on the first and at 2 and 4 on the second.
    for (std::size_t index = 1; index < m_corners.size(); ++index) {
        const Vec3 from = m_corners[index - 1];
        const float length = glm::distance(from, m_corners[index]);
        // Two equal corners have no direction, and dividing by their distance would give invalid
        // positions.
        const Vec3 direction = length > 0 ? (m_corners[index] - from) / length : Vec3(0);
        float along = toNext;
        for (; along <= length; along += m_spacing) {
            dots.push_back(from + direction * along + Axis::UP * m_lift);
        }
        toNext = along - length;
    }
    return dots;
}

void RouteDots::Submit(const View& view, RenderQueue& queue) {
    const std::vector<Vec3> dots = DotPositions();
    if (dots.empty() || m_color.a <= 0) {
        return;
    }
    const float half = m_size / 2;
    // Needs at least one mark, which the return above ensures.
    Bounds bounds{dots.front() - half, dots.front() + half};
    for (const Vec3& dot : dots) {
        bounds = bounds.Union({dot - half, dot + half});
    }
    if (!BeginShape(view, queue, bounds)) {
        return;
    }
    for (const Vec3& dot : dots) {
        queue.AddQuad(dot, Axis::RIGHT * half, Axis::FORWARD * half, Tinted(m_color));
    }
}

} // namespace pw
