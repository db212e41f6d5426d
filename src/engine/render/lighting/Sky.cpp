/*
 * Ties the names of a sky's fields to the members that hold its colours, its height and its stars.
 */
#include "engine/render/lighting/Sky.h"

#include "engine/fields/Fields.h"

namespace pw {

PW_REGISTER(Sky);

void Sky::Describe(Fields<Sky>& fields) {
    fields.Add("zenith", &Sky::zenith);
    fields.Add("horizon", &Sky::horizon);
    fields.Add("height", &Sky::height);
    fields.Add("glow", &Sky::glow);
    fields.Add("stars", &Sky::stars);
}

} // namespace pw
