/*
 * Samples a spline into a line at start and, if set to, again on each physics step. Without a
 * spline no line is made, and later updates return at once.
 */
#include "kit/paths/SplineDrawer.h"

#include "base/Log.h"
#include "engine/fields/Fields.h"
#include "engine/render/renderers/LineRenderer.h"
#include "kit/paths/Spline.h"

namespace pw {

PW_REGISTER(SplineDrawer);

void SplineDrawer::Describe(Fields<SplineDrawer>& fields) {
    fields.Inherit<PathDrawer>();
    fields.Add("updateInRealtime", &SplineDrawer::m_updateInRealtime);
    fields.Add("spline", &SplineDrawer::m_spline);
    fields.Add("accuracy", &SplineDrawer::m_accuracy);
}

void SplineDrawer::OnStart() {
    if (!m_spline) {
        Log::Error("{}: Spline is null", Object().Path());
        return;
    }
    m_lr = AddLine();
    AddPointsSpline();
}

void SplineDrawer::OnPhysicsStep() {
    if (m_updateInRealtime) {
        AddPointsSpline();
    }
}

void SplineDrawer::AddPointsSpline() {
    if (!m_lr || !m_spline) {
        return;
    }
    std::vector<Vec3> points;
    // Counting the points, and not testing t, keeps rounding from dropping the end: an accuracy of
    // 100 gives 101 points.
    for (float t = 0; static_cast<float>(points.size()) <= m_accuracy; t += 1 / m_accuracy) {
        points.push_back(m_spline->GetPoint(t));
    }
    m_lr->SetPositions(std::move(points));
}

} // namespace pw
