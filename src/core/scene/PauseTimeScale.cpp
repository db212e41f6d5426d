/*
 * Counts its live instances in one shared number; the last to go sets the scale to 1, whatever it
 * was before the pause.
 */
#include "core/scene/PauseTimeScale.h"

#include "engine/fields/Fields.h"
#include "engine/scene/Time.h"

namespace pw {

PW_REGISTER(PauseTimeScale);

void PauseTimeScale::OnCreate() {
    ++*s_pauseCount;
    Time::SetScale(0);
}

void PauseTimeScale::OnDestroy() {
    if (--*s_pauseCount <= 0) {
        Time::SetScale(1);
    }
}

} // namespace pw
