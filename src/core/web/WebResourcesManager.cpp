#include "core/web/WebResourcesManager.h"

#include "base/Files.h"
#include "base/Log.h"
#include "base/json/JsonCodec.h"
#include "core/scene/CoroutineHelper.h"
#include "core/utils/Encryption.h"
#include "core/utils/TimeUtils.h"
#include "platform/Deployment.h"
#include "platform/HttpClient.h"
#include "platform/Platform.h"

#include <algorithm>
#include <cctype>

namespace pw {
namespace {

std::filesystem::path ResourceListPath() {
    return Platform::Get().dataFolder / "WebResourcesCachedList";
}

void ReportCached(WebResourcesManager::IDelegate* del, const std::string& resourceId, bool succeeded) {
    if (del) {
        del->GetWebResourceCacheFinished(resourceId, succeeded);
    }
}

} // namespace

void WebResourcesManager::CacheResource(const std::string& url, const std::string& resourceId, Ref<IDelegate> del) {
    if (IsResourceCached(url, true)) {
        ReportCached(del, resourceId, true);
    } else if (url.empty() || Platform::Get().deployment.contentUrl.empty()) {
        ReportCached(del, resourceId, false);
    } else {
        CoroutineHelper::Run(Download(url, resourceId, del));
    }
}

Routine WebResourcesManager::Download(std::string url, std::string resourceId, Ref<IDelegate> del) {
    if (!m_downloadingResources.insert(url).second) {
        co_await Until([&] { return !m_downloadingResources.contains(url); });
        CacheResource(url, resourceId, del);
        co_return;
    }
    const auto call = Platform::Get().http.Send({.url = Platform::Get().deployment.contentUrl + url});
    co_await Until([call] { return call->isDone; });
    const bool succeeded = call->error.empty() && Store(url, call->body);
    m_downloadingResources.erase(url);
    ReportCached(del, resourceId, succeeded);
}

bool WebResourcesManager::Store(const std::string& url, std::string_view bytes) {
    const std::string format = url.substr(url.rfind('.') + 1);
    if (Files::Write(ComposeResourcePath(url, format), bytes)) {
        return false;
    }
    m_cachedResources[url] = {TimeUtils::GetEpochTimeSeconds(), format};
    SaveListToDisk();
    return true;
}

bool WebResourcesManager::IsResourceCached(const std::string& url, bool updateTimeStamp) {
    const std::optional<std::filesystem::path> file = GetResourcePath(url);
    if (!file || !Files::Exists(*file)) {
        RemoveUrlFromCachedList(url);
        return false;
    }
    if (updateTimeStamp) {
        m_cachedResources[url].timeStamp = TimeUtils::GetEpochTimeSeconds();
        SaveListToDisk();
    }
    return true;
}

std::optional<std::filesystem::path> WebResourcesManager::GetCachedResource(const std::string& url) {
    return IsResourceCached(url, false) ? GetResourcePath(url) : std::nullopt;
}

std::optional<std::filesystem::path> WebResourcesManager::GetResourcePath(const std::string& url) const {
    const auto entry = m_cachedResources.find(url);
    if (entry == m_cachedResources.end()) {
        return std::nullopt;
    }
    return ComposeResourcePath(url, entry->second.format);
}

std::filesystem::path WebResourcesManager::ComposeResourcePath(std::string_view url, std::string_view format) {
    std::string name = Encryption::CalculateMD5Hash(url);
    if (!format.empty() && std::ranges::all_of(format, [](unsigned char c) { return std::isalnum(c) != 0; })) {
        name.append(".").append(format);
    }
    // In the cache folder, the only one from which videos are played; a file that is gone is fetched again.
    return Platform::Get().cacheFolder / "WebResourcesCachedData" / name;
}

void WebResourcesManager::RemoveExpiredResources() {
    const std::int64_t oldest = TimeUtils::GetEpochTimeSeconds() - m_expireTimeSeconds;
    if (std::erase_if(m_cachedResources, [&](const auto& entry) { return entry.second.timeStamp < oldest; }) > 0) {
        SaveListToDisk();
    }
}

void WebResourcesManager::RemoveUrlFromCachedList(const std::string& url) {
    if (m_cachedResources.erase(url) > 0) {
        SaveListToDisk();
    }
}

void WebResourcesManager::DeleteFromDisk(const std::string& url) const {
    if (const std::optional<std::filesystem::path> file = GetResourcePath(url)) {
        Files::Remove(*file);
    }
}

void WebResourcesManager::SaveListToDisk() const {
    JsonTable list;
    for (const auto& [url, data] : m_cachedResources) {
        list.Set(url, JsonTable{{"timeStamp", data.timeStamp}, {"format", data.format}});
    }
    if (const std::error_code error = Files::Write(ResourceListPath(), JSON::JsonEncode(list).value())) {
        Log::Warning("cannot save the list of downloaded files: {}", error.message());
    }
}

void WebResourcesManager::LoadListFromDisk() {
    m_cachedResources.clear();
    const Json list = JSON::JsonDecode(Files::Read(ResourceListPath()).value_or(""));
    if (!list.Is<JsonTable>()) {
        Files::Remove(ResourceListPath());
    }
    for (const auto& [url, data] : list.Table()) {
        m_cachedResources[url] = {data["timeStamp"].Integer().value_or(0), data["format"].Text()};
    }
}

} // namespace pw
