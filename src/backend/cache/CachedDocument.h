#pragma once

#include "serverobjects/ServerObjectDocument.h"

namespace pw {

/// A document with the id under which it is cached, which need not be the id that it holds.
struct CachedDocument {
    /// Null for data whose "object_type" is not registered. Malformed data throws MappingError.
    static std::shared_ptr<ServerObjectDocument> Parse(const JsonTable& data);

    std::string id;
    std::shared_ptr<ServerObjectDocument> document;
};

} // namespace pw
