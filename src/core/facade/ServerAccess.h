#pragma once

#include "base/Callback.h"

#include <cstdint>
#include <optional>
#include <string>

namespace pw {

class JsonTable;
class ResponseObjectHandler;
struct Request;

/// The way to the back-end, which its client overrides. Without one nothing is sent, and every id is empty.
class ServerAccess {
public:
    using OnError = Callback<const JsonTable&>;
    using OnAnswer = Callback<const ResponseObjectHandler*>;

    virtual ~ServerAccess() = default;

    /// Returns the request's key in the queue.
    virtual std::string AddRequest(const Request& /*request*/, const std::string& /*groupId*/,
                                   OnError /*errorCallback*/, OnAnswer /*finishedCallback*/,
                                   OnAnswer /*cacheCallback*/ = {}, std::int64_t /*cacheTimeout*/ = 0,
                                   float /*responseTimeout*/ = -1) {
        return {};
    }
    virtual void FlushQueue() {}
    virtual void WriteOutCache() {}

    bool GetHasAuthPlayer() const { return !GetPlayerID().empty(); }
    virtual std::string GetPlayerID() const { return {}; }
    virtual std::string GetInstallID() const { return {}; }
    virtual std::string GetPlatformID() const { return {}; }
    virtual bool GetIsLiveEnvironment() const { return false; }
    virtual std::optional<std::string> GetClientABGroupIDFromTestID(const std::string& /*testID*/) const { return {}; }

    /// Reports one answer to a request for consent, with its time in epoch milliseconds.
    virtual void UpdateGDPRAgreed(const std::string& /*consentID*/, bool /*agreed*/, std::int64_t /*time*/) {}
};

} // namespace pw
