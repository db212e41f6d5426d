#pragma once

#include "backend/cache/CachedDocument.h"
#include "backend/queue/Request.h"

namespace pw {

/// The content of a cache file.
struct CacheSerializer {
    /// None when the image is corrupt.
    static std::optional<CacheSerializer> FromImage(std::string_view image);
    /// Leaves out, with a warning, a document that is malformed.
    static CacheSerializer FromLegacyJson(const JsonTable& json);
    /// Leaves out the documents whose class is not registered.
    std::string ToImage() const;

    std::vector<CachedDocument> cacheObjects;
    /// Each stored answer's table, by queue key.
    JsonTable cacheRequests;
    /// The requests to queue again.
    std::vector<Request> localCache;
};

} // namespace pw
