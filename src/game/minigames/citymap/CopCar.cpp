/*
 * Takes a car through a cycle: SetCrime gives it a destination, OnUpdate redraws the route and
 * sets the speed, and touching the assigned crime solves it and reports the car ready.
 */
#include "game/minigames/citymap/CopCar.h"

#include "engine/fields/Fields.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/render/renderers/LineRenderer.h"
#include "game/common/GameplayEvents.h"
#include "game/minigames/citymap/CityCrime.h"
#include "game/minigames/citymap/RouteDots.h"

namespace pw {

PW_REGISTER(CopCar);

void CopCar::Describe(Fields<CopCar>& fields) {
    fields.Inherit<CityElement>();
    fields.Add("navMeshAgent", &CopCar::m_navMeshAgent);
    fields.Add("lineRenderer", &CopCar::m_lineRenderer);
    fields.Add("outline", &CopCar::m_outline);
    fields.Add("dots", &CopCar::m_dots);
    fields.Add("slowDot", &CopCar::m_slowDot);
    fields.Add("turnSpeed", &CopCar::m_turnSpeed);
}

void CopCar::OnStart() {
    m_navMeshAgent->SetEnabled(true);
}

void CopCar::SetCrime(CityCrime& crime) {
    m_crime = crime;
    m_navMeshAgent->SetDestination(crime.Object().Position());
    // Read once: a car given its next crime in the middle of a turn would otherwise keep the crawl as its cruise.
    if (!m_startingSpeed) {
        m_startingSpeed = m_navMeshAgent->Speed();
    }
    if (const Ref<Collider> collider = GetComponent<Collider>()) {
        collider->RenewContacts(); // it may be parked on the crime already
    }
}

void CopCar::OnUpdate() {
    if (!m_navMeshAgent->HasPath() || !m_crime) {
        DrawRoute({});
        return;
    }
    DrawRoute(m_navMeshAgent->PathCorners());
    const Vec3 velocity = m_navMeshAgent->Velocity();
    // The cosine of the angle between travel and heading: 1 when driving straight, 0.5 at 60
    // degrees, which is under the default limit of 0.7 and gives the turning speed. A standing car
    // has no direction to normalise and counts as straight.
    const float alignment = glm::length(velocity) > 0 ? glm::dot(glm::normalize(velocity), Object().Forward()) : 1;
    m_navMeshAgent->SetSpeed(alignment < m_slowDot ? m_turnSpeed : m_startingSpeed.value_or(m_navMeshAgent->Speed()));
}

void CopCar::DrawRoute(std::vector<Vec3> corners) {
    const bool shows = !corners.empty();
    // The outline and the dots are optional, the line is not. The line comes last because its call
    // moves the corners away.
    if (m_outline) {
        m_outline->SetEnabled(shows);
        m_outline->SetPositions(corners);
    }
    if (m_dots) {
        m_dots->SetEnabled(shows);
        m_dots->SetRoute(corners);
    }
    m_lineRenderer->SetEnabled(shows);
    m_lineRenderer->SetPositions(std::move(corners));
}

void CopCar::OnTriggerEnter(Collider& other) {
    // The test for no crime comes first: without it, an idle car would match any collider that
    // belongs to no crime, as both sides would be null.
    if (!m_crime || other.GetComponentInParent<CityCrime>().Get() != m_crime.Get()) {
        return;
    }
    // Cleared before the ready event, since a listener may assign the next crime at once and
    // clearing later would wipe it.
    const Ref<CityCrime> crime = std::exchange(m_crime, nullptr);
    crime->Solved();
    GameplayEvents::SendCopCarReadyEvent(*this);
}

} // namespace pw
