#pragma once

#include "backend/cache/CacheSearchCriteria.h"
#include "backend/cache/CachedDocument.h"
#include "base/Ref.h"

#include <span>
#include <typeinfo>

namespace pw {

class ServerCache;

/// One answer, from the network or the cache. It holds ids, and reads the documents from the cache, so even an old
/// answer gives the newest copy of each. The typed readers give null for a document of another class.
class ResponseObjectHandler {
public:
    /// An empty answer, made now.
    explicit ResponseObjectHandler(ServerCache& cache);
    /// Stores the documents in the cache, all or none: a malformed one throws MappingError.
    ResponseObjectHandler(const JsonTable& resources, ServerCache& cache);
    ResponseObjectHandler(std::span<const CachedDocument> hits, std::span<const CachedDocument> helpers,
                          ServerCache& cache, std::int64_t creationTime);

    template <class T = ServerObjectDocument>
    std::shared_ptr<T> GetHit(const std::string& id) const {
        return std::dynamic_pointer_cast<T>(Resolve(m_hitObjectIDs, id));
    }

    template <class T = ServerObjectDocument>
    std::shared_ptr<T> GetHitFromIndex(int index) const {
        return index >= 0 && index < GetNumHits() ? GetHit<T>(m_order[index]) : nullptr;
    }

    template <class T = ServerObjectDocument>
    std::shared_ptr<T> GetHelperObject(const std::string& id) const {
        return std::dynamic_pointer_cast<T>(Resolve(m_helperObjectIDs, id));
    }

    /// The first of that class.
    template <class T>
    std::shared_ptr<T> GetHelperObject() const {
        const std::vector<std::shared_ptr<T>> all = GetHelperObjects<T>();
        return all.empty() ? nullptr : all.front();
    }

    template <class T>
    std::vector<std::shared_ptr<T>> GetHelperObjects() const {
        std::vector<std::shared_ptr<T>> found;
        for (const CachedDocument& helper : CachedHelpers()) {
            if (auto typed = std::dynamic_pointer_cast<T>(helper.document)) {
                found.push_back(std::move(typed));
            }
        }
        return found;
    }

    /// By id, and only those of exactly that class.
    template <class T>
    std::map<std::string, std::shared_ptr<T>> GetHelperObjectsDictionary() const {
        std::map<std::string, std::shared_ptr<T>> found;
        for (const auto& [id, document] : CachedHelpers()) {
            if (const ServerObjectDocument& object = *document; typeid(object) == typeid(T)) {
                found.emplace(id, std::static_pointer_cast<T>(document));
            }
        }
        return found;
    }

    /// The copy that this answer last saw, which stands in once the cache has lost the id.
    std::shared_ptr<ServerObjectDocument> GetCacheFallbackObject(const std::string& id) const;

    const std::vector<std::string>& GetOrder() const { return m_order; }
    int GetNumHits() const { return static_cast<int>(m_order.size()); }
    int GetNumHitIDs() const { return static_cast<int>(m_hitObjectIDs.size()); }
    /// The first hit's id, or an empty text.
    std::string GetObjectId() const { return m_order.empty() ? "" : m_order.front(); }
    const std::string& GetCreationKey() const { return m_creationKey; }
    /// By the server's clock, in epoch milliseconds.
    std::int64_t GetCreationTime() const { return m_creationTime; }

    /// Both also mark the answer's documents as important in the cache, or as not.
    void SetWriteToDisk(bool writeToDisk);
    void SetImportant(bool important);
    bool ShouldWriteToDisk() const { return m_writeToDisk; }
    bool IsImportant() const { return m_important; }
    const std::string& DeletedDependantObjectID() const { return m_deletedDependantObjectID; }
    void SetDeletedDependantObjectID(std::string id) { m_deletedDependantObjectID = std::move(id); }

    /// Adds what the queries find in the cache: new hits go first, the latest cached leading.
    void SearchCache(const CacheSearchCriteria& hitCriteria, std::span<const CacheSearchCriteria> helperCriteria);
    void RemoveDeletedHits();

    /// The creation key is a secret, so neither of these holds it.
    std::string ToString() const;
    JsonTable GenerateHashTable() const;
    void LoadFromHashtable(const JsonTable& table);

    void UpdateFromCacheFallback();
    /// Puts back what the cache has lost of this answer, and marks all of its documents for the cache file.
    void StuffCache() const;

private:
    /// In the order of insertion.
    using IdSet = std::vector<std::string>;

    std::shared_ptr<ServerObjectDocument> Resolve(const IdSet& ids, const std::string& id) const;
    std::vector<CachedDocument> CachedHelpers() const;
    /// False when the id was there already.
    bool Admit(IdSet& ids, const CachedDocument& entry);
    void SetObjectsAsImportant(bool important) const;
    void CheckForRemovedObjects();

    Ref<ServerCache> m_cache;
    std::int64_t m_creationTime;
    std::string m_creationKey;
    std::vector<std::string> m_order;
    IdSet m_hitObjectIDs;
    IdSet m_helperObjectIDs;
    /// Has a key for every id of the two sets.
    std::map<std::string, std::shared_ptr<ServerObjectDocument>> m_cacheFallback;
    std::string m_deletedDependantObjectID;
    bool m_writeToDisk = false;
    bool m_important = false;
};

} // namespace pw
