/*
 * Builds the document class registered for a table's "object_type" and lets it read its fields
 * from that same table.
 */
#include "backend/cache/CachedDocument.h"

#include "serverobjects/ServerObjectFactory.h"

namespace pw {

std::shared_ptr<ServerObjectDocument> CachedDocument::Parse(const JsonTable& data) {
    std::shared_ptr<ServerObjectDocument> document = ServerObjectFactory::CreateInstance(data["object_type"].Text());
    if (document) {
        document->ParseResponse(data);
    }
    return document;
}

} // namespace pw
