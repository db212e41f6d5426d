/*
 * Keeps a queue of past positions, oldest first, and draws it as ribbons. Each late update shifts
 * and ages the points, drops expired ones and then adds the current position.
 */
#include "engine/render/renderers/TrailRenderer.h"

#include "engine/fields/Fields.h"
#include "engine/scene/Time.h"

namespace pw {

PW_REGISTER(TrailRenderer);

void TrailRenderer::Describe(Fields<TrailRenderer>& fields) {
    fields.Inherit<RibbonRenderer>();
    fields.Add("time", &TrailRenderer::m_time);
    fields.Add("spacing", &TrailRenderer::m_spacing);
    fields.Add("emitting", &TrailRenderer::m_emitting);
}

void TrailRenderer::OnDisable() {
    RibbonRenderer::OnDisable();
    Clear();
}

void TrailRenderer::OnLateUpdate() {
    // A move of more than 25 in a frame counts as a jump: after a frame's travel of 1, a shift of
    // 100 the same way carries the points along by 99.
    const Vec3 jump = m_wake.MoveTo(Object().Position()).jump;
    for (Point& point : m_points) {
        point.position += jump;
        point.age += Time::DeltaTime();
    }
    while (!m_points.empty() && m_points.front().age > m_time) {
        m_points.pop_front();
    }
    if (m_emitting) {
        Extend(Object().Position());
    }
    m_wasEmitting = m_emitting;
}

/// The newest point stays with the object until it is far enough from the one before.
void TrailRenderer::Extend(Vec3 position) {
    // With a spacing of 0.5, points at 0 and 0.3 let the next one, at 0.6, replace 0.3. Since 0.6
    // is far enough from 0, the one after is added. The start of a stroke is not replaced.
    const bool canSlide = m_wasEmitting && m_points.size() > 1 && !m_points.back().startsStroke &&
                          glm::distance(m_points.back().position, m_points.end()[-2].position) < m_spacing;
    if (canSlide) {
        m_points.pop_back();
    }
    m_points.push_back({position, 0, !m_wasEmitting});
}

void TrailRenderer::Submit(const View& view, RenderQueue& queue) {
    std::vector<Knot> stroke;
    for (const Point& point : m_points) {
        // Closing the stroke here keeps the band from spanning a gap in which nothing was emitted.
        if (point.startsStroke) {
            SubmitRibbon(view, queue, std::exchange(stroke, {}), false);
        }
        stroke.push_back({point.position, InverseLerp(0, m_time, point.age)});
    }
    SubmitRibbon(view, queue, stroke, false);
}

} // namespace pw
