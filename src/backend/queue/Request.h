#pragma once

#include "backend/cache/CacheSearchCriteria.h"
#include "backend/queue/RequestData.h"

namespace pw {

struct AnswerResources;

/// One call to the back-end. Its path is endpoint/uriObject/action, less the empty ones.
struct Request {
    std::string method = "GET";
    std::string endpoint;
    std::string uriObject;
    std::string action;
    /// The signature of the request's data, kept for resends.
    std::string requestHash;
    /// Sends the raw body to this URL, with no authentication, and expects no envelope.
    std::string urlOverride;
    /// Server time less local time when it was queued, in milliseconds.
    std::int64_t utcOffset = 0;
    RequestData requestData;
    /// Send it even while there is no player.
    bool forceDoRequest = false;
    /// Laid over the authentication payload.
    JsonTable unAuthPayload;

    /// Cached objects that can answer it.
    std::vector<std::string> cacheObjectIDs;
    bool requireCacheDependencies = true;
    /// Queries that can build an answer from the cache.
    std::optional<CacheSearchCriteria> hitCacheSearch;
    std::vector<CacheSearchCriteria> helperCacheSearch;
    bool cacheToDisk = false;
    /// Whether an answer reads as what was asked for. One that does not is neither cached nor given to the finished
    /// callbacks: the callers hear an error instead.
    bool (*isExpectedAnswer)(const AnswerResources& resources) = nullptr;

    bool doHeadRequest = false;
    /// When the cached answer that was found for it was made.
    std::int64_t cachedTimestamp = 0;
    /// Until it has finished it is saved with the cache, and queued again at the next start.
    bool retryRequestFromDisk = false;
    bool ignoreFrozenRequestsFlag = false;
};

} // namespace pw
