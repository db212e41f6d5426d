/*
 * Maps authored driver records to their fields and ranks the crimes in them.
 */
#include "game/common/levels/DriverData.h"

#include "engine/fields/Fields.h"
#include "engine/resources/Template.h"

namespace pw {

PW_REGISTER(DriverData);

void Crime::Describe(Fields<Crime>& fields) {
    fields.Add("crimeType", &Crime::crimeType);
    fields.Add("crimeDescriptionKey", &Crime::crimeDescriptionKey);
}

CrimeType WorstCrime(std::span<const Crime> crimes) {
    // Crimes are compared by enumerator value, so the order of CrimeType is the order of severity,
    // and reordering it changes the result. The empty case comes first because max_element would
    // then return the end, which must not be dereferenced.
    return crimes.empty() ? CrimeType::GOOD : std::ranges::max_element(crimes, {}, &Crime::crimeType)->crimeType;
}

// The strings are the keys of the authored data, so renaming one detaches the values stored under
// it.
void DriverData::Describe(Fields<DriverData>& fields) {
    fields.Add("clientID", &DriverData::clientID);
    fields.Add("characterOverride", &DriverData::characterOverride);
    fields.Add("carModelOverride", &DriverData::carModelOverride);
    fields.Add("minMaxSpeed", &DriverData::minMaxSpeed);
    fields.Add("specialDriver", &DriverData::specialDriver);
    fields.Add("speedFromBehind", &DriverData::speedFromBehind);
    fields.Add("randomDriver", &DriverData::randomDriver);
    fields.Add("crimes", &DriverData::crimes);
    fields.Add("driverReaction", &DriverData::driverReaction);
    fields.Add("pullOverRequest", &DriverData::pullOverRequest);
    fields.Add("ramsNeeded", &DriverData::ramsNeeded);
    fields.Add("numberPlate", &DriverData::numberPlate);
}

} // namespace pw
