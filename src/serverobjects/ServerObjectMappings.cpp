#include "serverobjects/ServerObjectMappings.h"

#include "serverobjects/KeyMap.h"

#include <typeindex>
#include <unordered_map>

namespace pw {

const KeyMap& ServerObjectMappings::GetKeys(const ServerObjectBase& object) {
    static std::unordered_map<std::type_index, KeyMap> s_map;
    const auto [entry, isNewType] = s_map.try_emplace(typeid(object));
    if (isNewType) {
        object.AddMappings(entry->second);
    }
    return entry->second;
}

} // namespace pw
