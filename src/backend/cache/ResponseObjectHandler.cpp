/*
 * Gathers the ids of one answer from a server response, a cache search or a saved table. Those
 * routes meet in Admit, which notes an id as a hit or a helper and records its document in
 * m_cacheFallback. Reads by id go through Resolve, which asks the cache first and that record
 * second. m_order is a separate list that gives the sequence of the hits, so SearchCache and
 * RemoveDeletedHits change it alongside m_hitObjectIDs. UpdateFromCacheFallback and StuffCache
 * move documents between the record and the cache, in opposite directions.
 */
#include "backend/cache/ResponseObjectHandler.h"

#include "backend/ServerEvents.h"
#include "backend/cache/AnswerResources.h"
#include "backend/cache/ServerCache.h"
#include "base/Lists.h"

#include <fmt/format.h>

namespace pw {

ResponseObjectHandler::ResponseObjectHandler(ServerCache& cache) : m_cache(cache), m_creationTime(cache.ServerTime()) {}

ResponseObjectHandler::ResponseObjectHandler(const JsonTable& resources, ServerCache& cache)
    : ResponseObjectHandler(cache) {
    // Parsing runs before the first SetObject, so when it throws, the cache has taken in none of
    // the documents.
    AnswerResources parsed(resources);
    m_creationKey = std::move(parsed.creationKey);
    m_order = std::move(parsed.order);
    for (const CachedDocument& hit : parsed.hits) {
        cache.SetObject(hit.id, hit.document);
        Admit(m_hitObjectIDs, hit);
    }
    for (const CachedDocument& helper : parsed.helpers) {
        cache.SetObject(helper.id, helper.document);
        Admit(m_helperObjectIDs, helper);
    }
    if (const auto* extraData = resources["extra_data"].As<JsonTable>()) {
        ServerEvents::SendExtraDataEvent(*extraData);
    }
}

ResponseObjectHandler::ResponseObjectHandler(std::span<const CachedDocument> hits,
                                             std::span<const CachedDocument> helpers, ServerCache& cache,
                                             std::int64_t creationTime)
    : m_cache(cache), m_creationTime(creationTime) {
    for (const CachedDocument& hit : hits) {
        m_order.push_back(hit.id);
        Admit(m_hitObjectIDs, hit);
    }
    for (const CachedDocument& helper : helpers) {
        Admit(m_helperObjectIDs, helper);
    }
}

std::shared_ptr<ServerObjectDocument> ResponseObjectHandler::GetCacheFallbackObject(const std::string& id) const {
    const auto fallback = m_cacheFallback.find(id);
    return fallback == m_cacheFallback.end() ? nullptr : fallback->second;
}

void ResponseObjectHandler::SetWriteToDisk(bool writeToDisk) {
    m_writeToDisk = writeToDisk;
    SetObjectsAsImportant(writeToDisk);
}

void ResponseObjectHandler::SetImportant(bool important) {
    m_important = important;
    SetObjectsAsImportant(important);
}

void ResponseObjectHandler::SearchCache(const CacheSearchCriteria& hitCriteria,
                                        std::span<const CacheSearchCriteria> helperCriteria) {
    for (const CachedDocument& match : m_cache->SearchCache(hitCriteria)) {
        if (Admit(m_hitObjectIDs, match)) {
            // Matches come earliest cached first, so putting each at the front turns them round:
            // with x in the order, matches a and b give b, a, x. A match that is a hit already
            // keeps its place.
            m_order.insert(m_order.begin(), match.id);
        }
    }
    for (const CacheSearchCriteria& criteria : helperCriteria) {
        for (const CachedDocument& match : m_cache->SearchCache(criteria)) {
            Admit(m_helperObjectIDs, match);
        }
    }
    CheckForRemovedObjects();
}

void ResponseObjectHandler::RemoveDeletedHits() {
    // The loop walks a copy because it erases from m_hitObjectIDs. The record in m_cacheFallback
    // stays.
    for (const std::string& id : IdSet(m_hitObjectIDs)) {
        if (const auto hit = GetHit(id); hit && hit->deletedOn != 0) {
            std::erase(m_order, id);
            std::erase(m_hitObjectIDs, id);
        }
    }
}

std::string ResponseObjectHandler::ToString() const {
    return fmt::format("{0}m_creationTime {1}{0}m_creationKey {2}{0}m_hitObjectIDs {3}{0}m_helperObjectIDs {4}",
                       "\n\t\t\t\t", m_creationTime, m_creationKey.empty() ? "(none)" : "(withheld)",
                       m_hitObjectIDs.size(), m_helperObjectIDs.size());
}

JsonTable ResponseObjectHandler::GenerateHashTable() const {
    return {{"creation_time", m_creationTime},
            {"creation_key", ""},
            {"order", m_order},
            {"hit_ids", m_hitObjectIDs},
            {"helper_object_ids", m_helperObjectIDs}};
}

// Expects a fresh answer, since it adds to the order without emptying it. The table holds ids
// alone, so the documents must be in the cache first; an id that is not there gets a null record,
// and reads as null until the cache has it.
void ResponseObjectHandler::LoadFromHashtable(const JsonTable& table) {
    m_creationTime = table["creation_time"].Integer().value_or(0);
    m_creationKey = table["creation_key"].Text();
    for (const Json& id : table["order"].List()) {
        m_order.push_back(id.Text());
    }
    for (const Json& id : table["hit_ids"].List()) {
        Admit(m_hitObjectIDs, {id.Text(), m_cache->GetObject(id.Text())});
    }
    for (const Json& id : table["helper_object_ids"].List()) {
        Admit(m_helperObjectIDs, {id.Text(), m_cache->GetObject(id.Text())});
    }
}

void ResponseObjectHandler::UpdateFromCacheFallback() {
    for (auto& [id, fallback] : m_cacheFallback) {
        if (auto cached = m_cache->GetObject(id)) {
            fallback = std::move(cached);
        }
    }
}

void ResponseObjectHandler::StuffCache() const {
    for (const auto& [id, fallback] : m_cacheFallback) {
        if (fallback) {
            m_cache->SetObject(id, fallback);
        }
        // The cache is asked again because SetObject may have kept another copy, and the cached
        // one is what Gather checks and saves.
        if (const auto cached = m_cache->GetObject(id)) {
            cached->SetWriteToDisk(true);
        }
    }
}

std::shared_ptr<ServerObjectDocument> ResponseObjectHandler::Resolve(const IdSet& ids, const std::string& id) const {
    if (!Lists::Contains(ids, id)) {
        return nullptr;
    }
    const auto cached = m_cache->GetObject(id);
    return cached ? cached : GetCacheFallbackObject(id);
}

// Passes over helpers that the cache has lost, without using the fallback, so no document in the
// result is null.
std::vector<CachedDocument> ResponseObjectHandler::CachedHelpers() const {
    std::vector<CachedDocument> helpers;
    for (const std::string& id : m_helperObjectIDs) {
        if (auto document = m_cache->GetObject(id)) {
            helpers.push_back({id, std::move(document)});
        }
    }
    return helpers;
}

// One id may be both a hit and a helper: a helper that later comes as a hit is no stranger, yet is
// missing from the hits, so it is added and counts as new. The record is replaced even when the id
// is not new.
bool ResponseObjectHandler::Admit(IdSet& ids, const CachedDocument& entry) {
    const bool isStranger = m_cacheFallback.insert_or_assign(entry.id, entry.document).second;
    const bool isNew = isStranger || !Lists::Contains(ids, entry.id);
    if (isNew) {
        ids.push_back(entry.id);
    }
    return isNew;
}

void ResponseObjectHandler::SetObjectsAsImportant(bool important) const {
    for (const auto& entry : m_cacheFallback) {
        m_cache->SetCacheItemImportant(entry.first, important);
    }
}

/// A temporary object that has left the cache leaves the order too.
void ResponseObjectHandler::CheckForRemovedObjects() {
    std::vector<std::string> trimmed = m_order;
    std::erase_if(trimmed, [this](const std::string& id) {
        const auto fallback = GetCacheFallbackObject(id);
        // The recorded copy tells that the document was temporary, which the cache can no longer
        // say.
        return fallback && fallback->isTempObject && !m_cache->GetObject(id);
    });
    if (trimmed.size() != m_hitObjectIDs.size()) {
        m_order = std::move(trimmed);
    }
}

} // namespace pw
