#pragma once

#include "serverobjects/ServerObjectBase.h"

#include <cstdint>
#include <string>

namespace pw {

/// A server object that the back-end stores and sends whole, with an identity and time stamps in epoch milliseconds.
class ServerObjectDocument : public ServerObjectBase {
public:
    std::string objectID;
    std::string objectType;
    std::int64_t deletedOn = 0;
    std::int64_t createdOn = 0;
    std::int64_t updatedOn = 0;
    bool isTempObject = false; // made here, not received

    void AddMappings(KeyMap& keys) const override;
    bool IsNewer(const ServerObjectBase* other) const override;
    void Initialise(const std::string& generatedID) override;
    std::string GetObjectID() const override { return objectID; }
    /// True for a type whose cached copy is never replaced.
    virtual bool DisableOverwriteCache() const { return false; }

protected:
    void ParseResponePartial(const JsonTable& data, bool initEmptyArrays) override;
};

} // namespace pw
