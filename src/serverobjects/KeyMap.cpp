/*
 * Appends new keys in registration order; for a repeated key, the passed field is destroyed
 * unused.
 */
#include "serverobjects/KeyMap.h"

#include "base/Lists.h"

namespace pw {

void KeyMap::AddMapping(const char* key, std::unique_ptr<const Field> field, bool uploadable) {
    if (!Lists::Contains(m_mappings, key, &MapObject::key)) {
        m_mappings.push_back({key, std::move(field), uploadable});
    }
}

} // namespace pw
