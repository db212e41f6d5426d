/*
 * Moves the first two points of its lines to this object and to the target in the late update,
 * after both may have moved.
 */
#include "kit/effects/LaserController.h"

#include "engine/fields/Fields.h"
#include "engine/render/renderers/LineRenderer.h"

namespace pw {

PW_REGISTER(LaserController);

void LaserController::Describe(Fields<LaserController>& fields) {
    fields.Add("lineRenderers", &LaserController::m_lineRenderers);
    fields.Add("target", &LaserController::m_target);
}

void LaserController::OnLateUpdate() {
    for (LineRenderer* line : m_lineRenderers) {
        // Without a target, a line keeps the points it had.
        if (line && m_target) {
            line->SetPosition(0, Object().Position());
            line->SetPosition(1, m_target->Position());
        }
    }
}

} // namespace pw
