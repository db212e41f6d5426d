/*
 * At start, draws one line from start to end for each movement of the POSITION type and passes
 * over the others. Where AddLine gives none, that movement goes undrawn.
 */
#include "kit/paths/PatternDrawer.h"

#include "engine/fields/Fields.h"
#include "engine/render/renderers/LineRenderer.h"
#include "kit/paths/PatternMovement.h"

namespace pw {

PW_REGISTER(PatternDrawer);

void PatternDrawer::OnStart() {
    for (const PatternMovement* movement : Object().GetComponents<PatternMovement>()) {
        if (movement->PatternType() != PatternMovement::TYPE::POSITION) {
            continue;
        }
        if (const Ref<LineRenderer> line = AddLine()) {
            line->SetPositions({movement->Initial(), movement->End()});
        }
    }
}

} // namespace pw
