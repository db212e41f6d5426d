#pragma once

#include "game/common/levels/LightingScriptable.h"

#include <vector>

namespace pw {

/// One of the places that the patrol drives through.
struct ThemeData : Asset {
    enum class Lanes { TWO = 2, THREE, FOUR };

    struct LaneChunks {
        static void Describe(Fields<LaneChunks>& fields);

        Lanes lanes = Lanes::TWO;
        /// Names a ThemeLaneData below "Themes/", which is loaded only for a level that needs it.
        std::string roads;
    };

    static void Describe(Fields<ThemeData>& fields);

    /// The preset of that type or, failing that, of the next time of day that there is one for.
    std::shared_ptr<LightingScriptable> FindLighting(LightingType wanted) const;

    std::string clientID;
    std::vector<LaneChunks> laneChunks;
    std::shared_ptr<Template> interrogationEnvironment;
    Vec3 interrogationEnvironmentLocalSpawnPos{0};
    LightingType startingLighting = LightingType::DAY;
    std::vector<std::shared_ptr<LightingScriptable>> lightingData;
};

/// A theme's chunks for one number of lanes. Each has a Road on its root.
struct ThemeLaneData : Asset {
    static void Describe(Fields<ThemeLaneData>& fields);

    std::vector<std::shared_ptr<Template>> roads;
};

} // namespace pw
