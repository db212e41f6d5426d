/*
 * Binds a chunk's end markers and lanes as fields, and on creation signs it up to move back with
 * the world.
 */
#include "game/patrol/road/Road.h"

#include "engine/fields/Fields.h"
#include "game/patrol/road/TooMuchZ.h"

namespace pw {

PW_REGISTER(Lane);
PW_REGISTER(Road);

void Road::Describe(Fields<Road>& fields) {
    fields.Add("start", &Road::m_start);
    fields.Add("end", &Road::m_end);
    fields.Add("lanes", &Road::m_lanes);
}

void Road::OnCreate() {
    TooMuchZ::ShiftWithTheWorld(*this);
}

} // namespace pw
