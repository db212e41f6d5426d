#pragma once

#include "game/minigames/citymap/CityElement.h"

namespace pw {

class CityCrime;
class LineRenderer;
class NavMeshAgent;
class RouteDots;

/// A patrol car of the map. It drives to the crime it is given along the streets, drawing its route (an inked band
/// with marks along it, up to the crime's pin), slows in the turns, and solves the crime when it gets there.
class CopCar : public CityElement {
public:
    static void Describe(Fields<CopCar>& fields);

    void SetCrime(CityCrime& crime);
    const Ref<CityCrime>& Crime() const { return m_crime; }
    NavMeshAgent& Agent() const { return *m_navMeshAgent; }

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnTriggerEnter(Collider& other) override;
    /// None hides the route.
    void DrawRoute(std::vector<Vec3> corners);

    Ref<NavMeshAgent> m_navMeshAgent;
    Ref<LineRenderer> m_lineRenderer;
    Ref<LineRenderer> m_outline;
    Ref<RouteDots> m_dots;
    float m_slowDot = 0.7f;
    float m_turnSpeed = 0.1f;
    Ref<CityCrime> m_crime;
    std::optional<float> m_startingSpeed;
};

} // namespace pw
