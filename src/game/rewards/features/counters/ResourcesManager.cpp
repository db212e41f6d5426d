/*
 * Keeps a map of named counters that mirrors the preferences: registering loads a value, and each
 * later change goes through OverrideValue, which updates the map, saves and then raises the event.
 */
#include "game/rewards/features/counters/ResourcesManager.h"

#include "engine/fields/Fields.h"
#include "kit/data/PlayerPrefsExtension.h"

namespace pw {

PW_REGISTER(ResourcesManager);

void ResourcesManager::RegisterResource(const std::string& id) {
    const std::int64_t value = m_resourcesValues[id] = PlayerPrefsExtension::GetLong(PREFS_RESOURCE + id);
    ResourceValueChanged.Raise(id, value);
}

void ResourcesManager::OverrideValue(const std::string& id, std::int64_t value) {
    // `at` throws for an unregistered id before anything is saved or announced.
    m_resourcesValues.at(id) = value;
    PlayerPrefsExtension::SetLong(PREFS_RESOURCE + id, value);
    ResourceValueChanged.Raise(id, value);
}

bool ResourcesManager::Purchase(const std::string& id, std::int64_t cost) {
    const bool canAfford = CanAfford(id, cost);
    if (canAfford) {
        OverrideValue(id, GetResource(id) - cost);
    }
    return canAfford;
}

} // namespace pw
