#pragma once

#include "kit/paths/PathDrawer.h"

namespace pw {

class Spline;

/// Shows a spline as a line.
class SplineDrawer : public PathDrawer {
public:
    static void Describe(Fields<SplineDrawer>& fields);

    Ref<LineRenderer> LineRender() const { return m_lr; }
    /// Lays the line along the spline as it is now.
    void AddPointsSpline();

private:
    void OnStart() override;
    void OnPhysicsStep() override;

    bool m_updateInRealtime = false;
    Ref<Spline> m_spline;
    float m_accuracy = 100; // pieces

    Ref<LineRenderer> m_lr;
};

} // namespace pw
