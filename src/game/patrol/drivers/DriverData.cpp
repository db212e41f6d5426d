/*
 * Decides what a driver is made of and what counts against it. An override set in the data wins,
 * and where one is missing the character or the plate is asked from a manager. WorstCrime and
 * WillBePursued are free functions that reduce a driver's crimes and special role to one answer.
 */
#include "game/patrol/drivers/DriverData.h"

#include "engine/fields/Fields.h"
#include "engine/resources/Template.h"
#include "game/patrol/drivers/CharacterManager.h"
#include "game/patrol/scanner/NumberPlateManager.h"
#include "game/rewards/tools/ToolManager.h"

namespace pw {

PW_REGISTER(DriverData);

void Crime::Describe(Fields<Crime>& fields) {
    fields.Add("crimeType", &Crime::crimeType);
    fields.Add("crimeDescriptionKey", &Crime::crimeDescriptionKey);
}

CrimeType WorstCrime(std::span<const Crime> crimes) {
    // Relies on CrimeType running from GOOD up to the worst. The empty check must come first, as
    // max_element would return the end iterator, which must not be dereferenced.
    return crimes.empty() ? CrimeType::GOOD : std::ranges::max_element(crimes, {}, &Crime::crimeType)->crimeType;
}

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

std::shared_ptr<Template> DriverData::GetCharacterModel() const {
    return characterOverride ? characterOverride : CharacterManager::Instance()->GetRandomChar();
}

std::string DriverData::GetPlate() const {
    // The plate asked for is not stored, so a caller that needs one plate throughout must keep the
    // result.
    return numberPlate.empty() ? NumberPlateManager::Instance()->GetPlate() : numberPlate;
}

bool WillBePursued(DriverData::SpecialDrivers driver) {
    using enum DriverData::SpecialDrivers;
    // A runner counts only once the pursuit tool is unlocked; a robber counts regardless.
    return driver == ROBBER || (driver == RUNNER && ToolManager::Instance()->HasToolUnlocked(ToolManager::PURSUIT));
}

} // namespace pw
