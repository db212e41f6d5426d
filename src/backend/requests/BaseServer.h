#pragma once

#include "backend/requests/BaseOptions.h"
#include "base/Statics.h"
#include "base/Tracked.h"

#include <string>

namespace pw {

/// The base of each client that makes one domain's requests for its manager.
class BaseServer : public Tracked {
public:
    const std::string& GetRequestGroup() const { return m_requestGroupId; }
    /// A request that has been queued always runs its course.
    void CancelRequests() {}

protected:
    explicit BaseServer(const std::string& typeName) : m_requestGroupId(typeName + std::to_string((*s_instanceId)++)) {}

    /// Plain options in this client's group.
    BaseOptions Options(int cacheTimeOut) const {
        BaseOptions options;
        options.cacheTimeOut = cacheTimeOut;
        options.requestGroupId = m_requestGroupId;
        return options;
    }

private:
    static inline Static<int> s_instanceId;

    std::string m_requestGroupId;
};

} // namespace pw
