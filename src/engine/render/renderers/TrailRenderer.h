#pragma once

#include "engine/render/renderers/RibbonRenderer.h"
#include "engine/render/renderers/Wake.h"

#include <deque>

namespace pw {

/// A band along the way that its object has come, such as a skid mark. It starts at the object.
class TrailRenderer : public RibbonRenderer {
public:
    static void Describe(Fields<TrailRenderer>& fields);

    void Clear() { m_points.clear(); }

    void Submit(const View& view, RenderQueue& queue) override;

private:
    struct Point {
        Vec3 position;
        float age = 0;
        bool startsStroke = false;
    };

    void OnDisable() override;
    void OnLateUpdate() override;
    void Extend(Vec3 position);

    float m_time = 1; // seconds for which a point lasts
    float m_spacing = 0.5f;
    bool m_emitting = true;

    std::deque<Point> m_points;
    Wake m_wake;
    bool m_wasEmitting = false;
};

} // namespace pw
