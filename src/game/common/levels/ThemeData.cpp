/*
 * Lists the fields of the theme assets for loading and picks a lighting preset by type.
 * FindLighting works on lightingData alone and changes nothing, so its result depends only on the
 * type asked for and the order of that list.
 */
#include "game/common/levels/ThemeData.h"

#include "engine/fields/Fields.h"
#include "engine/resources/Template.h"

namespace pw {

PW_REGISTER(ThemeData);
PW_REGISTER(ThemeLaneData);

void ThemeData::LaneChunks::Describe(Fields<LaneChunks>& fields) {
    fields.Add("lanes", &LaneChunks::lanes);
    fields.Add("roads", &LaneChunks::roads);
}

void ThemeData::Describe(Fields<ThemeData>& fields) {
    fields.Add("clientID", &ThemeData::clientID);
    fields.Add("laneChunks", &ThemeData::laneChunks);
    fields.Add("interrogationEnvironment", &ThemeData::interrogationEnvironment);
    fields.Add("interrogationEnvironmentLocalSpawnPos", &ThemeData::interrogationEnvironmentLocalSpawnPos);
    fields.Add("startingLighting", &ThemeData::startingLighting);
    fields.Add("lightingData", &ThemeData::lightingData);
}

std::shared_ptr<LightingScriptable> ThemeData::FindLighting(LightingType wanted) const {
    constexpr int TYPES = static_cast<int>(LightingType::COUNT);
    // Step 0 tries the wanted type itself, and the modulo wraps past the last one: with four
    // types, a wanted 2 is tried as 2, 3, 0, 1. Empty entries are skipped, and of two presets with
    // one type the first listed wins.
    for (int step = 0; step < TYPES; ++step) {
        const auto type = static_cast<LightingType>((static_cast<int>(wanted) + step) % TYPES);
        for (const auto& preset : lightingData) {
            if (preset && preset->lightingType == type) {
                return preset;
            }
        }
    }
    return nullptr;
}

void ThemeLaneData::Describe(Fields<ThemeLaneData>& fields) {
    fields.Add("roads", &ThemeLaneData::roads);
}

} // namespace pw
