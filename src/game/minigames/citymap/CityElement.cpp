/*
 * Registers map elements and the map's settings, and publishes their fields by name.
 */
#include "game/minigames/citymap/CityElement.h"

#include "engine/fields/Fields.h"
#include "game/minigames/citymap/CityMapSceneSettings.h"

namespace pw {

PW_REGISTER(CityElement);
PW_REGISTER(CityMapSceneSettings);

void CityElement::Describe(Fields<CityElement>& fields) {
    fields.Add("Size", &CityElement::Size);
}

void CityMapSceneSettings::Describe(Fields<CityMapSceneSettings>& fields) {
    fields.Add("navMeshSize", &CityMapSceneSettings::navMeshSize);
    fields.Add("navMeshOffset", &CityMapSceneSettings::navMeshOffset);
    fields.Add("crimeMinDistance", &CityMapSceneSettings::crimeMinDistance);
    // Becomes the Size of each new car: the room that later placements keep from that car.
    fields.Add("copCarMinDistance", &CityMapSceneSettings::copCarMinDistance);
    fields.Add("startingCrimes", &CityMapSceneSettings::startingCrimes);
    fields.Add("crimesPerLevel", &CityMapSceneSettings::crimesPerLevel);
    fields.Add("minActiveCrimes", &CityMapSceneSettings::minActiveCrimes);
    fields.Add("startingCopCars", &CityMapSceneSettings::startingCopCars);
    // May be fractional: the product with the number of open zones loses its fraction, so 1.5 for
    // three zones adds 4 cars.
    fields.Add("copCarsPerLevel", &CityMapSceneSettings::copCarsPerLevel);
    fields.Add("startingMonies", &CityMapSceneSettings::startingMonies);
    fields.Add("moniesPerLevel", &CityMapSceneSettings::moniesPerLevel);
}

} // namespace pw
