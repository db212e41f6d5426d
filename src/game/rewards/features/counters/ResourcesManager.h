#pragma once

#include "base/Event.h"
#include "core/scene/MonoSingleton.h"

#include <map>

namespace pw {

/// Named counters such as gems or energy, kept in the preferences. Using one that is not registered throws.
class ResourcesManager : public MonoSingleton<ResourcesManager> {
public:
    static constexpr const char* PREFS_RESOURCE = "Resource_";

    static inline StaticEvent<const std::string&, std::int64_t> ResourceValueChanged;

    /// Reads its saved value.
    void RegisterResource(const std::string& id);
    bool IsRegistered(const std::string& id) const { return m_resourcesValues.contains(id); }

    std::int64_t GetResource(const std::string& id) const { return m_resourcesValues.at(id); }
    bool CanAfford(const std::string& id, std::int64_t cost) const { return GetResource(id) >= cost; }
    void Add(const std::string& id, std::int64_t value) { OverrideValue(id, GetResource(id) + value); }
    void OverrideValue(const std::string& id, std::int64_t value);
    /// False, with nothing changed, when there is not enough.
    bool Purchase(const std::string& id, std::int64_t cost);

private:
    std::map<std::string, std::int64_t> m_resourcesValues;
};

} // namespace pw
