#pragma once

#include "settings/GameSettings.h"

#include <string>
#include <vector>

namespace pw {

/// How one cosmetic is come by.
struct GameSettings::ObjectCustomisationItemServerData : ServerObjectBase {
    std::string clientID;
    int price = 0;
    bool isRewardVideo = false;
    bool isDefault = false; // owned from the start

    void AddMappings(KeyMap& keys) const override;
};

/// The overridden items of one category.
struct GameSettings::ObjectCustomisationServerCategoryData : ServerObjectBase {
    std::string clientID;
    std::vector<ObjectCustomisationItemServerData> itemData;

    void AddMappings(KeyMap& keys) const override;
};

/// Overrides a cosmetic shop's catalogue. The car shop and the kit's shop each have one.
struct GameSettings::ObjectCustomisationSettings : ServerObjectBase {
    std::vector<ObjectCustomisationServerCategoryData> categoryData;

    void AddMappings(KeyMap& keys) const override;
};

} // namespace pw
