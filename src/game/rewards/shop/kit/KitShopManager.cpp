/*
 * Turns the configured list of categories, each with its items, into the flat lists that the
 * shared catalogue works on, and tells it where to read its overrides.
 */
#include "game/rewards/shop/kit/KitShopManager.h"

#include "engine/fields/Fields.h"
#include "game/common/Tuning.h"
#include "settings/rewards/GameplaySettingsGroup.h"

namespace pw::Kit {

void ObjectCustomisationManager::ItemConfig::Describe(Fields<ItemConfig>& fields) {
    fields.Add("category", &ItemConfig::category);
    fields.Add("items", &ItemConfig::items);
}

void ObjectCustomisationManager::Describe(Fields<ObjectCustomisationManager>& fields) {
    fields.Add("itemConfigs", &ObjectCustomisationManager::m_itemConfigs);
    fields.Add("showDefaultItems", &ObjectCustomisationManager::m_showDefaultItems);
}

void ObjectCustomisationManager::Init() {
    for (const ItemConfig& config : m_itemConfigs) {
        // The order of the configs becomes the order of the tabs.
        m_categories.push_back(config.category);
        m_items.insert(m_items.end(), config.items.begin(), config.items.end());
    }
    // Must come last, since the base class expects the categories and items to be filled already.
    ShopCatalogue::Init();
}

auto ObjectCustomisationManager::ReadOverrides() const -> Overrides {
    return RemoteSettings().gameplaySettings->objectCustomisationSettings;
}

} // namespace pw::Kit
