/*
 * Saves the cache as one image and builds it up again from images. Gather picks the unfinished
 * requests that are to be retried, and the answers and documents marked for disk; ReadIn puts them
 * back as documents, requests and answers, in that order. LoadCache prefers the newest saved
 * image, then the packaged one, and turns to the legacy JSON only if no packaged image exists.
 * CleanAndLoadCache either builds on the saved cache or starts over, and then writes the result
 * out.
 */
#include "backend/Server.h"
#include "backend/cache/CacheDifferences.h"
#include "backend/cache/CacheSerializer.h"
#include "backend/cache/ServerCache.h"
#include "base/Lists.h"
#include "base/Log.h"
#include "core/scene/CoroutineHelper.h"
#include "core/utils/TimeUtils.h"
#include "core/utils/VendorID.h"
#include "core/utils/WaitForThreadedTask.h"
#include "platform/Platform.h"
#include "platform/services/CrashReporter.h"

namespace pw {

void ServerCache::WriteOutSerializeCache(bool threaded) {
    std::string image = Gather().ToImage();
    if (threaded) {
        CoroutineHelper::Run(WriteInBackground(std::move(image)));
    } else if (!m_files.Write(image)) {
        CrashReporter& reporter = Platform::Get().crashReporter;
        reporter.AddLine(fmt::format("WriteOutSerializeCache failed, vendorID: {}, playerID: {}", VendorID::Get(),
                                     m_server.GetAuthPlayer().authPlayerId));
        reporter.ReportNonFatal("WriteOutSerializeCache");
    }
}

Routine ServerCache::WriteInBackground(std::string image) {
    // The task owns copies of m_files and the image, so it does not read the live cache while that
    // changes.
    co_await WaitForThreadedTask([files = m_files, image = std::move(image)] { files.Write(image); });
}

CacheSerializer ServerCache::Gather() {
    CacheSerializer content;
    for (const RequestQueue::Item& item : m_server.GetRequestQueue().Items()) {
        if (item->request.retryRequestFromDisk && item->status != QueueStatus::FINISHED) {
            content.localCache.push_back(item->request);
        }
    }
    // Answers go before documents: StuffCache puts lost documents back and marks them for disk,
    // and the loop below saves just those that are marked.
    for (const auto& [key, answer] : m_requestCache) {
        if (answer->ShouldWriteToDisk()) {
            answer->StuffCache();
            content.cacheRequests.Set(key, answer->GenerateHashTable());
        }
    }
    for (const std::string& id : m_insertionOrder) {
        if (const Document document = GetObject(id); document->ShouldWriteToDisk()) {
            content.cacheObjects.push_back({id, document});
        }
    }
    return content;
}

void ServerCache::LoadCache() {
    if (const std::optional<std::string> image = m_files.ReadNewestImage()) {
        if (const std::optional<CacheSerializer> content = CacheSerializer::FromImage(*image)) {
            ReadIn(*content);
            return;
        }
        Log::Warning("the back-end cache is corrupt, and is deleted");
        // The files go as well, and loading goes on with the packaged cache as if nothing had been
        // saved.
        NukeLocalCache();
    }
    LoadPackagedCache();
}

void ServerCache::LoadPackagedCache() {
    const std::optional<std::string> image = CacheFiles::ReadPackagedImage();
    if (!image) {
        LoadLegacyCache();
    } else if (const std::optional<CacheSerializer> content = CacheSerializer::FromImage(*image)) {
        ReadIn(*content);
    } else {
        Log::Error("{} is corrupt", CacheFiles::SAVE_BAKED_CACHE_SERIALIZED);
    }
}

void ServerCache::LoadLegacyCache() {
    CacheSerializer content = CacheSerializer::FromLegacyJson(m_files.ReadLegacyJson().Table());
    // Restore replaces without comparing, so legacy entries whose ids are cached already must be
    // dropped beforehand.
    std::erase_if(content.cacheObjects,
                  [this](const CachedDocument& entry) { return m_cachedObjects.contains(entry.id); });
    ReadIn(content);
}

void ServerCache::ReadIn(const CacheSerializer& content) {
    // Documents come first, because LoadFromHashtable looks up each id of an answer in the cache.
    for (const CachedDocument& entry : content.cacheObjects) {
        Restore(entry);
    }
    for (Request request : content.localCache) {
        // Keeps the request among those that Gather saves until it is finished.
        request.retryRequestFromDisk = true;
        m_server.QueueRequest(std::move(request), {}, {}, {});
    }
    for (const auto& [key, table] : content.cacheRequests) {
        const Answer answer = std::make_shared<ResponseObjectHandler>(*this);
        answer->LoadFromHashtable(table.Table());
        // Must follow the loading, since it marks as important just the documents that the answer
        // holds by then.
        answer->SetWriteToDisk(true);
        AddRequest(key, answer);
    }
}

// Goes through Replace, so the entry wins over a cached copy even if that is newer. It starts as
// not important, and its age counts from now, not from when it was saved.
void ServerCache::Restore(const CachedDocument& entry) {
    entry.document->SetWriteToDisk(true);
    Replace(entry.id, {.objectData = entry.document, .createdTime = TimeUtils::GetEpochTimeMills()});
}

void ServerCache::CleanAndLoadCache(std::span<const std::string_view> keepTypes,
                                    std::span<const std::string> differenceVersions) {
    if (m_server.GetRequestsFrozen()) {
        LoadCache();
        // Differences are applied in the order given, on top of the loaded cache.
        for (const std::string& version : differenceVersions) {
            CacheDifferences::Apply(version, *this);
        }
    } else {
        StartAfresh(keepTypes);
    }
    WriteOutSerializeCache(false);
}

void ServerCache::StartAfresh(std::span<const std::string_view> keepTypes) {
    std::vector<CachedDocument> kept;
    // Both images are read before NukeLocalCache deletes the files. One that FromImage cannot read
    // adds nothing.
    for (const std::optional<std::string>& image : {m_files.ReadOldFramedImage(), m_files.ReadGzipImage()}) {
        const CacheSerializer content = CacheSerializer::FromImage(image.value_or("")).value_or(CacheSerializer());
        std::ranges::copy_if(content.cacheObjects, std::back_inserter(kept), [&](const CachedDocument& entry) {
            return Lists::Contains(keepTypes, entry.document->objectType);
        });
    }
    NukeLocalCache();
    LoadPackagedCache();
    // Kept documents come after the packaged ones and replace them. Where both old images hold an
    // id, the gzip image's copy is restored last and stays.
    for (const CachedDocument& entry : kept) {
        Restore(entry);
    }
}

} // namespace pw
