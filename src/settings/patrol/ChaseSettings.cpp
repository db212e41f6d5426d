/*
 * Registers the speeds, head start, field of view and fail limits of a pursuit.
 */
#include "settings/patrol/ChaseSettings.h"

#include "serverobjects/KeyMap.h"

namespace pw {

void ChaseSettings::AddMappings(KeyMap& keys) const {
    keys.Add("inCarFOV", &ChaseSettings::inCarFOV);
    keys.Add("playerChaseSpeed", &ChaseSettings::playerChaseSpeed);
    keys.Add("suspectChaseSpeed", &ChaseSettings::suspectChaseSpeed);
    keys.Add("distanceBeforeAcceleration", &ChaseSettings::distanceBeforeAcceleration);
    // A float, so fractions of a second are possible, whereas failHits is a whole count.
    keys.Add("failTime", &ChaseSettings::failTime);
    keys.Add("failHits", &ChaseSettings::failHits);
}

} // namespace pw
