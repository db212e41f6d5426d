#include "serverobjects/KeyMap.h"

#include <algorithm>

namespace pw {

void KeyMap::AddMapping(const char* key, std::unique_ptr<const Field> field, bool uploadable) {
    if (std::ranges::find(m_mappings, key, &MapObject::key) == m_mappings.end()) {
        m_mappings.push_back({key, std::move(field), uploadable});
    }
}

} // namespace pw
