/*
 * Turns the object by fixed rates scaled by the frame's time, so its speed does not hang on the
 * frame rate.
 */
#include "kit/effects/RotateFlareHolder.h"

#include "engine/fields/Fields.h"
#include "engine/scene/Time.h"

namespace pw {

PW_REGISTER(RotateFlareHolder);

void RotateFlareHolder::OnUpdate() {
    constexpr Vec3 DEGREES_A_SECOND{-30, -60, -12};
    Object().Rotate(DEGREES_A_SECOND * Time::DeltaTime());
}

} // namespace pw
