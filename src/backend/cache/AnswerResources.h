#pragma once

#include "backend/cache/CachedDocument.h"

namespace pw {

/// The "resources" of an answer, brought into the standard form and parsed into documents.
struct AnswerResources {
    /// Throws MappingError when any document is malformed.
    explicit AnswerResources(const JsonTable& resources);

    /// Also holds the ids that came with no data, or with an unknown type.
    std::vector<std::string> order;
    std::vector<CachedDocument> hits;
    std::vector<CachedDocument> helpers;
    std::string creationKey;

private:
    void AddHit(const std::string& id, const Json& data);
    void AddHelper(const std::string& key, const Json& data);
};

} // namespace pw
