#pragma once

#include "base/json/Json.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace pw {

class KeyMap;
class QueueItem;

/// An object that is filled from decoded JSON by key, and can be written back. A subclass lists its keys in
/// AddMappings; KeyMap.h says which kinds of field there are. Main thread only.
class ServerObjectBase {
public:
    virtual ~ServerObjectBase() = default;

    /// Called once for each concrete type. An override calls its base class's first.
    virtual void AddMappings(KeyMap& keys) const = 0;

    /// Updates the fields whose keys the table holds. Without populateNow, most of that waits for Populate.
    /// Malformed data throws MappingError, and the fields read until then keep their new values.
    void ParseResponse(const JsonTable& data, bool populateNow = true);
    /// Completes a deferred parse.
    void Populate();
    JsonTable GenerateHashTable(bool onlyUploadableFields = false);
    /// Copies the other object's mapped values, empty arrays included.
    void Clone(ServerObjectBase& other);

    /// Lets each Group that this object lacks, at any depth, read as that of another object of the same type.
    void FallBackOn(const ServerObjectBase& builtIn);

    /// Whether this copy should replace the cached one, which may be none.
    virtual bool IsNewer(const ServerObjectBase* /*other*/) const { return true; }
    virtual void Initialise(const std::string& /*generatedID*/) {}
    /// Empty for an object that has no identity.
    virtual std::string GetObjectID() const { return {}; }
    /// The ids of the cached objects that this one needs.
    virtual std::vector<std::string> GetCacheDependecies();

    void SetWriteToDisk(bool writeToDisk) { m_writeToDisk = writeToDisk; }
    bool ShouldWriteToDisk() const { return m_writeToDisk; }

    /// The queued request that needs this object to stay in the cache.
    const std::shared_ptr<QueueItem>& QueueItemDependancy() const { return m_dependantQueueItem; }
    void SetQueueItemDependancy(std::shared_ptr<QueueItem> item) { m_dependantQueueItem = std::move(item); }

protected:
    ServerObjectBase() = default;
    ServerObjectBase(const ServerObjectBase&) = default;
    ServerObjectBase& operator=(const ServerObjectBase&) = default;

    /// The part of a deferred parse that runs at once.
    virtual void ParseResponePartial(const JsonTable& /*data*/, bool /*initEmptyArrays*/) {}
    void ParseResponseForKeys(const JsonTable& data, const KeyMap& keys, bool initEmptyArrays);

private:
    void ParseResponseInternal(const JsonTable& data, bool initEmptyArrays);

    std::shared_ptr<const JsonTable> m_responseData; // held only while a parse is deferred
    std::shared_ptr<QueueItem> m_dependantQueueItem;
    bool m_populated = false;
    bool m_writeToDisk = false;
};

} // namespace pw
