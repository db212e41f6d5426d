/*
 * Converts the cache's content to the binary image kept in files, and back. Both readers go
 * through ReadContent and differ in how they treat a malformed document: it voids a whole binary
 * image, but is merely skipped in legacy JSON. Requests are written and read through one shared
 * list of fields, which keeps the two directions in step.
 */
#include "backend/cache/CacheSerializer.h"

#include "backend/cache/BinaryJson.h"
#include "base/Log.h"
#include "serverobjects/MappingError.h"
#include "serverobjects/ServerObjectFactory.h"

namespace pw {
namespace {

// FromImage refuses an image with another number, so a change here discards the caches already
// saved. An image without a version reads as 0 and is refused too.
constexpr int CACHE_VERSION_SERIALIZED = 1;

/// The fields of a request that are saved as they stand. Cache queries name classes, and cannot outlast a run.
void ForEachSavedField(auto& request, const auto& visit) {
    // These keys are part of the saved format. After a rename, the value in an existing file is no
    // longer found and the field falls back to its default.
    visit("method", request.method);
    visit("endpoint", request.endpoint);
    visit("uri_object", request.uriObject);
    visit("action", request.action);
    visit("request_hash", request.requestHash);
    visit("url_override", request.urlOverride);
    visit("utc_offset", request.utcOffset);
    visit("args_string", request.requestData.argsString);
    visit("force", request.forceDoRequest);
    visit("extra_payload", request.unAuthPayload);
    visit("require_dependencies", request.requireCacheDependencies);
    visit("cache_to_disk", request.cacheToDisk);
    visit("head", request.doHeadRequest);
    visit("cached_timestamp", request.cachedTimestamp);
    visit("ignore_freeze", request.ignoreFrozenRequestsFlag);
}

JsonTable WriteSavedRequest(const Request& request) {
    JsonTable table{{"request_data", request.requestData.GenerateHashTable()}, {"object_ids", request.cacheObjectIDs}};
    ForEachSavedField(request, [&](const char* key, const auto& field) { table.Set(key, field); });
    return table;
}

Request ReadSavedRequest(const Json& table) {
    Request request;
    // The field's own default is the fallback, so a request saved before a field was added still
    // loads.
    ForEachSavedField(request, [&](const char* key, auto& field) { field = table[key].Or(field); });
    request.requestData.FromHashtable(table["request_data"].Table());
    for (const Json& id : table["object_ids"].List()) {
        request.cacheObjectIDs.push_back(id.Text());
    }
    return request;
}

template <class OnMalformed>
CacheSerializer ReadContent(const JsonTable& root, const OnMalformed& onMalformed) {
    CacheSerializer content{.cacheRequests = root["cached_requests"].Table()};
    for (const auto& [id, data] : root["cached_objects"].Table()) {
        try {
            // A document that parses to null is passed over silently; only a MappingError is
            // reported to the caller's handler, and the loop then goes on.
            if (auto document = CachedDocument::Parse(data.Table())) {
                content.cacheObjects.push_back({id, std::move(document)});
            }
        } catch (const MappingError& fault) {
            onMalformed(id, fault);
        }
    }
    // Only the values matter here; the keys were made up by ToImage to tell the entries apart.
    for (const JsonEntry& saved : root["cached_queue"].Table()) {
        content.localCache.push_back(ReadSavedRequest(saved.value));
    }
    return content;
}

} // namespace

std::optional<CacheSerializer> CacheSerializer::FromImage(std::string_view image) {
    // Malformed bytes decode to null, whose version reads as 0, so they fail the same check as a
    // wrong version.
    const Json root = BinaryJson::Decode(image);
    bool isSound = root["version"].Or(0) == CACHE_VERSION_SERIALIZED;
    CacheSerializer content = ReadContent(root.Table(), [&](const auto&...) { isSound = false; });
    return isSound ? std::optional(std::move(content)) : std::nullopt;
}

CacheSerializer CacheSerializer::FromLegacyJson(const JsonTable& json) {
    return ReadContent(json, [](const std::string& id, const MappingError& fault) {
        Log::Warning("the cached document \"{}\" is malformed: {}", id, fault.what());
    });
}

std::string CacheSerializer::ToImage() const {
    JsonTable objects;
    for (const CachedDocument& entry : cacheObjects) {
        // The entry must hold a document. Through this reference, typeid gives the object's actual
        // class and not the base class, and the type name is looked up by that.
        ServerObjectDocument& document = *entry.document;
        if (const std::optional<std::string> type = ServerObjectFactory::GetObjectType(typeid(document))) {
            JsonTable fields = document.GenerateHashTable();
            // Set after the fields are generated, so that the registered type name is the one
            // stored for parsing the document again.
            fields.Set("object_type", *type);
            objects.Set(entry.id, std::move(fields));
        }
    }
    JsonTable queue;
    for (const Request& request : localCache) {
        // The table's size before the insertion serves as the number, giving saved_request_0,
        // saved_request_1 and so on without a clash.
        queue.Set(fmt::format("saved_request_{}", queue.size()), WriteSavedRequest(request));
    }
    JsonTable root{{"version", CACHE_VERSION_SERIALIZED}, {"cached_requests", cacheRequests}};
    root.Set("cached_objects", std::move(objects));
    root.Set("cached_queue", std::move(queue));
    return BinaryJson::Encode(std::move(root));
}

} // namespace pw
