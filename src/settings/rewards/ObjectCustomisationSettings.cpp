/*
 * Describes shop overrides as a three-step tree: the settings list categories, each category lists
 * items, and each item says how it is obtained. Each step registers its own fields, so a new field
 * belongs in the AddMappings of the struct that declares it.
 */
#include "settings/rewards/ObjectCustomisationSettings.h"

#include "serverobjects/KeyMap.h"

namespace pw {

void GameSettings::ObjectCustomisationItemServerData::AddMappings(KeyMap& keys) const {
    keys.Add("clientID", &ObjectCustomisationItemServerData::clientID);
    keys.Add("price", &ObjectCustomisationItemServerData::price);
    keys.Add("isRewardVideo", &ObjectCustomisationItemServerData::isRewardVideo);
    keys.Add("isDefault", &ObjectCustomisationItemServerData::isDefault);
}

void GameSettings::ObjectCustomisationServerCategoryData::AddMappings(KeyMap& keys) const {
    // Items use the same key name for their id, and only the nesting tells the two apart.
    keys.Add("clientID", &ObjectCustomisationServerCategoryData::clientID);
    keys.Add("itemData", &ObjectCustomisationServerCategoryData::itemData);
}

void GameSettings::ObjectCustomisationSettings::AddMappings(KeyMap& keys) const {
    keys.Add("categoryData", &ObjectCustomisationSettings::categoryData);
}

} // namespace pw
