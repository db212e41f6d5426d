/*
 * Keeps one id for each join key, shared by all open events, and adds it to their records.
 */
#include "core/analytics/OpenSchema.h"

#include "base/encoding/Guid.h"

namespace pw {

void OpenSchema::SetAsNewInstance() const {
    (*s_jointKeys)[GetUniqueKeyForJoin()] = NewGuid();
}

void OpenSchema::ApplySpecialParams(JsonTable& record) const {
    BaseSchema::ApplySpecialParams(record);
    // The join key is worked out at this moment, so a pop-up whose type has changed looks under
    // the new type. Using find avoids creating an empty id for an unknown key.
    const auto id = s_jointKeys->find(GetUniqueKeyForJoin());
    if (RequiresJoinKey() && id != s_jointKeys->end()) {
        record.Set(std::string(AnalyticParameterTypes::EventJointID.name), id->second);
    }
}

} // namespace pw
