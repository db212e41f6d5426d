/*
 * Tests one document against a query; without a type test nothing matches, and the document's
 * table is built only when fields must be compared.
 */
#include "backend/cache/CacheSearchCriteria.h"

#include <algorithm>

namespace pw {

bool CacheSearchCriteria::Matches(ServerObjectDocument& document) const {
    if (!type || !type(document)) {
        return false;
    }
    const JsonTable fields = fieldData.empty() ? JsonTable() : document.GenerateHashTable();
    return std::ranges::all_of(fieldData, [&](const auto& field) { return fields[field.first] == Json(field.second); });
}

} // namespace pw
