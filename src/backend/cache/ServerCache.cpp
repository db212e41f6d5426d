/*
 * Keeps documents by id in a map, and the same ids in m_insertionOrder, which gives searches a
 * steady order; Replace and RemoveObject change the two together. A network response enters
 * through CreateObjectHandler, which stores its documents and files the answer under the request's
 * cache key. Without the network, GetCachedObjectHandler tries three sources in turn: the ids that
 * the request names, the last answer filed under its key, and a search of the documents. Answers
 * built from the first or the third are filed under that key too.
 */
#include "backend/cache/ServerCache.h"

#include "backend/Server.h"
#include "core/utils/TimeUtils.h"

#include <set>

namespace pw {
namespace {

void MergeSearchIfAsked(ResponseObjectHandler& answer, const Request& request) {
    if (request.hitCacheSearch && request.hitCacheSearch->includeInServerResponse) {
        answer.SearchCache(*request.hitCacheSearch, request.helperCacheSearch);
    }
}

} // namespace

std::int64_t ServerCache::ServerTime() const {
    return m_server.GetServerAdjustedEpochTimeMills();
}

ServerCache::Document ServerCache::GetObject(const std::string& id) const {
    const auto entry = m_cachedObjects.find(id);
    if (entry == m_cachedObjects.end()) {
        return nullptr;
    }
    // The document is populated on each read and handed out as the cached object itself, so a
    // caller's changes to it show for other readers.
    entry->second.objectData->Populate();
    return entry->second.objectData;
}

ServerCache::Document ServerCache::GetObjectWithinTimeout(const std::string& id,
                                                          std::int64_t maxAgeMilliseconds) const {
    const Document document = GetObject(id);
    // Both times come from the local clock. The limit itself is too old: with a maximum of 5000,
    // an age of 4999 passes and 5000 gives null.
    return document && TimeUtils::GetEpochTimeMills() - m_cachedObjects.at(id).createdTime < maxAgeMilliseconds
               ? document
               : nullptr;
}

void ServerCache::SetObject(const std::string& id, Document document) {
    SetCacheItem(id, {.objectData = std::move(document), .createdTime = TimeUtils::GetEpochTimeMills()});
}

// For an id that is cached already, the importance mark is carried over from the old entry,
// whatever the new item says. Offering a copy that is not newer still renews createdTime, which
// restarts the age that GetObjectWithinTimeout measures.
void ServerCache::SetCacheItem(const std::string& id, CacheItem item) {
    if (const auto entry = m_cachedObjects.find(id); entry != m_cachedObjects.end()) {
        const CacheItem& cached = entry->second;
        item.isImportant = cached.isImportant;
        if (!item.objectData->IsNewer(cached.objectData.get())) {
            item.objectData = cached.objectData;
        }
    }
    Replace(id, std::move(item));
}

// Does not compare the two copies. An id that is replaced keeps its old place in the insertion
// order.
void ServerCache::Replace(const std::string& id, CacheItem item) {
    if (m_cachedObjects.insert_or_assign(id, std::move(item)).second) {
        m_insertionOrder.push_back(id);
    }
}

void ServerCache::RemoveObject(const std::string& id) {
    // The id may belong to the document, so that goes last.
    std::erase(m_insertionOrder, id);
    m_cachedObjects.erase(id);
}

void ServerCache::SetCacheItemImportant(const std::string& id, bool important) {
    if (const auto entry = m_cachedObjects.find(id); entry != m_cachedObjects.end()) {
        entry->second.isImportant = important;
    }
}

std::vector<CachedDocument> ServerCache::SearchCache(const CacheSearchCriteria& criteria) const {
    std::vector<CachedDocument> matches;
    for (const std::string& id : m_insertionOrder) {
        if (Document document = GetObject(id); criteria.Matches(*document)) {
            matches.push_back({id, std::move(document)});
        }
    }
    return matches;
}

void ServerCache::AddTemporary(const Document& document) {
    // The id is the counter followed by the time, as text: the third document, made at 1000, gets
    // "31000". The counter tells apart documents made within the same millisecond.
    document->Initialise(fmt::format("{}{}", ++m_temporaryCount, TimeUtils::GetEpochTimeMills()));
    SetObject(document->objectID, document);
}

ServerCache::Answer ServerCache::CreateObjectHandler(const JsonTable& resources, const QueueItem& item) {
    const std::string dependantID = item.dependantObject ? item.dependantObject->GetObjectID() : "";
    if (item.dependantObject) {
        RemoveObject(dependantID);
    }
    const Answer answer = std::make_shared<ResponseObjectHandler>(resources, *this);
    answer->SetDeletedDependantObjectID(dependantID);
    if (item.request.cacheToDisk) {
        answer->SetWriteToDisk(true);
    }
    AddRequest(item.cacheKey, answer);
    // The filed answer is this same object, so what the search adds now is in the stored answer
    // too.
    MergeSearchIfAsked(*answer, item.request);
    return answer;
}

ServerCache::Answer ServerCache::GetCachedObjectHandler(const QueueItem& item) {
    Answer answer = CheckForCachedObjects(item);
    if (!answer) {
        answer = CheckForCachedRequest(item);
    }
    if (!answer) {
        // This answer needs no merge, as it was built from the very searches that the merge would
        // run.
        return SearchForAnswer(item);
    }
    MergeSearchIfAsked(*answer, item.request);
    return answer;
}

// All or nothing for the hits: one named id that is not cached gives null, and the caller turns to
// the next source. A lost dependency does so only if the request requires them; otherwise it is
// left out. A request that names no ids ends with no hits, and so with null.
ServerCache::Answer ServerCache::CheckForCachedObjects(const QueueItem& item) {
    std::vector<CachedDocument> hits;
    std::vector<CachedDocument> helpers;
    for (const std::string& id : item.request.cacheObjectIDs) {
        const Document hit = GetObject(id);
        if (!hit) {
            return nullptr;
        }
        hits.push_back({id, hit});
        for (const std::string& dependencyID : hit->GetCacheDependecies()) {
            if (const Document dependency = GetObject(dependencyID)) {
                helpers.push_back({dependencyID, dependency});
            } else if (item.request.requireCacheDependencies) {
                return nullptr;
            }
        }
    }
    return GenerateHandlerWithCachedObjects(item, hits, helpers);
}

ServerCache::Answer ServerCache::CheckForCachedRequest(const QueueItem& item) {
    const auto stored = m_requestCache.find(item.cacheKey);
    if (stored == m_requestCache.end()) {
        return nullptr;
    }
    stored->second->UpdateFromCacheFallback();
    return stored->second;
}

ServerCache::Answer ServerCache::SearchForAnswer(const QueueItem& item) {
    if (!item.request.hitCacheSearch) {
        return nullptr;
    }
    std::vector<CachedDocument> helpers;
    for (const CacheSearchCriteria& criteria : item.request.helperCacheSearch) {
        std::ranges::copy(SearchCache(criteria), std::back_inserter(helpers));
    }
    return GenerateHandlerWithCachedObjects(item, SearchCache(*item.request.hitCacheSearch), helpers);
}

/// Such an answer is as old as the oldest of its documents. With no hits there is no answer.
ServerCache::Answer ServerCache::GenerateHandlerWithCachedObjects(const QueueItem& item,
                                                                  std::span<const CachedDocument> hits,
                                                                  std::span<const CachedDocument> helpers) {
    if (hits.empty()) {
        return nullptr;
    }
    // Starting from the present keeps a document dated ahead of the server's clock from dating the
    // answer ahead. At 900, a hit of 700 and a helper of 400 give 400.
    std::int64_t creationTime = ServerTime();
    for (const std::span<const CachedDocument> group : {hits, helpers}) {
        for (const CachedDocument& entry : group) {
            creationTime = std::min(creationTime, entry.document->updatedOn);
        }
    }
    const Answer answer = std::make_shared<ResponseObjectHandler>(hits, helpers, *this, creationTime);
    AddRequest(item.cacheKey, answer);
    return answer;
}

void ServerCache::Clear() {
    std::set<std::string> neededKeys;
    // The ids are copied because RemoveObject edits m_insertionOrder during the loop.
    for (const std::string& id : std::vector(m_insertionOrder)) {
        const CacheItem& entry = m_cachedObjects.at(id);
        if (const auto& dependant = entry.objectData->QueueItemDependancy()) {
            neededKeys.insert(dependant->cacheKey);
        } else if (!entry.isImportant) {
            RemoveObject(id);
        }
    }
    // Runs after the documents, when neededKeys is complete. An answer kept here may have lost
    // documents above, and then gives its recorded copies by id.
    std::erase_if(m_requestCache, [&](const auto& stored) {
        return !stored.second->IsImportant() && !stored.second->ShouldWriteToDisk() &&
               !neededKeys.contains(stored.first);
    });
}

// Empties memory and deletes the files. The temporary counter runs on.
void ServerCache::NukeLocalCache() {
    m_cachedObjects.clear();
    m_insertionOrder.clear();
    m_requestCache.clear();
    m_files.DeleteAll();
}

} // namespace pw
