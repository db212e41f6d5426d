/*
 * Measures each frame how far the object is from its starting position, and moves it back once the
 * limit is reached. Its rotation stays as it is.
 */
#include "kit/effects/ResetPosition.h"

#include "engine/fields/Fields.h"

namespace pw {

PW_REGISTER(ResetPosition);

void ResetPosition::Describe(Fields<ResetPosition>& fields) {
    fields.Add("distanceToReset", &ResetPosition::distanceToReset);
}

void ResetPosition::OnUpdate() {
    if (glm::distance(Object().Position(), m_startPosition) >= distanceToReset) {
        Object().SetPosition(m_startPosition);
    }
}

} // namespace pw
