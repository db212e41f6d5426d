/*
 * Puts the registration text on the parked car's model, and holds the seat and wheel objects from
 * its described fields for others to use.
 */
#include "game/patrol/traffic/CarCloseUp.h"

#include "engine/fields/Fields.h"
#include "engine/ui/text/WorldText.h"

namespace pw {

PW_REGISTER(CarCloseUp);

void CarCloseUp::Describe(Fields<CarCloseUp>& fields) {
    fields.Add("registration", &CarCloseUp::m_registration);
    fields.Add("seat", &CarCloseUp::m_seat);
    fields.Add("wheels", &CarCloseUp::m_wheels);
}

void CarCloseUp::SetRegistration(std::string registration) {
    m_registration->SetText(std::move(registration));
}

} // namespace pw
