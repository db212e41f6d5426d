#pragma once

#include "engine/render/renderers/ShapeRenderer.h"

namespace pw {

/// Round marks at even steps along a route on the ground, all in one shape. They drift towards the route's end, so
/// that the way a car is going reads at a glance.
class RouteDots : public ShapeRenderer {
public:
    static void Describe(Fields<RouteDots>& fields);

    /// The corners of the route, in the world, from where it starts.
    void SetRoute(std::vector<Vec3> corners) { m_corners = std::move(corners); }
    /// The marks of the route as it stands, at this moment.
    std::vector<Vec3> DotPositions() const;

    void Submit(const View& view, RenderQueue& queue) override;

private:
    void OnUpdate() override;

    std::vector<Vec3> m_corners;
    Color m_color;
    float m_size = 0.25f;
    float m_spacing = 0.8f;
    float m_drift = 0.6f; // metres a second
    float m_lift = 0.02f; // above the band that they lie on
    float m_drifted = 0;
};

} // namespace pw
