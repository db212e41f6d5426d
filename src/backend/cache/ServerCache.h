#pragma once

#include "backend/cache/CacheFiles.h"
#include "backend/cache/ResponseObjectHandler.h"
#include "engine/routines/Routine.h"
#include "serverobjects/ServerObjectFactory.h"

#include <unordered_map>

namespace pw {

class Server;
struct CacheSerializer;

/// Every document that the client has seen, by id, and the last answer to every request. It answers before the network
/// does, and lasts from run to run in the cache files.
class ServerCache : public Tracked {
public:
    using Answer = std::shared_ptr<ResponseObjectHandler>;
    using Document = std::shared_ptr<ServerObjectDocument>;

    struct CacheItem {
        Document objectData;
        bool isImportant = false;
        /// When it was last stored, in local epoch milliseconds.
        std::int64_t createdTime = 0;
    };

    explicit ServerCache(Server& server) : m_server(server) {}

    std::int64_t ServerTime() const;

    Document GetObject(const std::string& id) const;
    Document GetObjectWithinTimeout(const std::string& id, std::int64_t maxAgeMilliseconds) const;
    /// These two keep a cached copy that is as new or newer.
    void SetObject(const std::string& id, Document document);
    void SetCacheItem(const std::string& id, CacheItem item);
    void RemoveObject(const std::string& id);
    void SetCacheItemImportant(const std::string& id, bool important);
    /// In the order in which they were first cached.
    std::vector<CachedDocument> SearchCache(const CacheSearchCriteria& criteria) const;

    /// A temporary document with an id of the client's making.
    template <std::derived_from<ServerObjectDocument> T>
    std::shared_ptr<T> CreateServerObject() {
        auto document = std::make_shared<T>();
        AddTemporary(document);
        return document;
    }

    void AddRequest(const std::string& key, Answer answer) { m_requestCache[key] = std::move(answer); }
    /// Takes in an answer from the network. A malformed document throws MappingError, and changes nothing.
    Answer CreateObjectHandler(const JsonTable& resources, const QueueItem& item);
    /// The best answer that the cache can give, if any.
    Answer GetCachedObjectHandler(const QueueItem& item);

    void WriteOutSerializeCache(bool threaded);
    void LoadCache();
    /// Starts a new version's cache: afresh but for the kept types or, while frozen, with the differences applied.
    void CleanAndLoadCache(std::span<const std::string_view> keepTypes,
                           std::span<const std::string> differenceVersions);
    /// Keeps only what is important, or what a queued request depends on.
    void Clear();
    void NukeLocalCache();

private:
    void Replace(const std::string& id, CacheItem item);
    void AddTemporary(const Document& document);

    Answer CheckForCachedObjects(const QueueItem& item);
    Answer CheckForCachedRequest(const QueueItem& item);
    Answer SearchForAnswer(const QueueItem& item);
    Answer GenerateHandlerWithCachedObjects(const QueueItem& item, std::span<const CachedDocument> hits,
                                            std::span<const CachedDocument> helpers);

    CacheSerializer Gather();
    void ReadIn(const CacheSerializer& content);
    void Restore(const CachedDocument& entry);
    void LoadPackagedCache();
    void LoadLegacyCache();
    void StartAfresh(std::span<const std::string_view> keepTypes);
    Routine WriteInBackground(std::string image);

    Server& m_server;
    std::unordered_map<std::string, CacheItem> m_cachedObjects;
    std::vector<std::string> m_insertionOrder;
    std::map<std::string, Answer> m_requestCache;
    CacheFiles m_files;
    int m_temporaryCount = 0;
};

} // namespace pw
