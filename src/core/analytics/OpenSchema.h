#pragma once

#include "core/analytics/BaseSchema.h"

#include <map>
#include <string>

namespace pw {

/// An event that the analytics manager keeps, for callers to fill in, until it is closed or flushed. Events with the
/// same join key are sent with the id of the one that was opened last.
class OpenSchema : public BaseSchema {
public:
    virtual bool RequiresJoinKey() const { return true; }
    virtual std::string GetUniqueKeyForJoin() const = 0;
    /// Gives this event's join key a new id.
    void SetAsNewInstance() const;

protected:
    using BaseSchema::BaseSchema;

    void ApplySpecialParams(JsonTable& record) const override;

private:
    static inline Static<std::map<std::string, std::string>> s_jointKeys;
};

} // namespace pw
