#pragma once

#include "engine/resources/Asset.h"

namespace pw {

/// How many crimes, patrol cars and piles of cash one map holds, and where they may stand. One for each map scene; the
/// back-end's group of the same purpose decides when the map is offered.
struct CityMapSceneSettings : Asset {
    static void Describe(Fields<CityMapSceneSettings>& fields);

    Vec2 navMeshSize{0};   // x and z of the area where elements are placed
    Vec2 navMeshOffset{0}; // its centre
    float crimeMinDistance = 5;
    float copCarMinDistance = 5;
    int startingCrimes = 3;
    float crimesPerLevel = 2; // for each open zone
    int minActiveCrimes = 1;
    int startingCopCars = 2;
    float copCarsPerLevel = 1;
    int startingMonies = 4;
    float moniesPerLevel = 1;
};

} // namespace pw
