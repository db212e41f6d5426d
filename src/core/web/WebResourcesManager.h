#pragma once

#include "base/Ref.h"
#include "engine/routines/Routine.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace pw {

/// Downloads files from the content server into the data folder, and keeps a list of them with their last use.
/// A URL here is relative to that server.
class WebResourcesManager : public Tracked {
public:
    static constexpr std::int64_t MIN_EXPIRE_TIME_SECONDS = 259200; // three days

    class IDelegate {
    public:
        virtual ~IDelegate() = default;
        virtual void GetWebResourceCacheFinished(const std::string& resourceId, bool succeeded) = 0;
    };

    void Initialise() { LoadListFromDisk(); }

    /// Reports at once when there is nothing to download.
    void CacheResource(const std::string& url, const std::string& resourceId, Ref<IDelegate> del);
    /// Forgets a resource whose file has gone.
    bool IsResourceCached(const std::string& url, bool updateTimeStamp);
    std::optional<std::filesystem::path> GetCachedResource(const std::string& url);
    std::optional<std::filesystem::path> GetResourcePath(const std::string& url) const;
    /// A format that is not all letters and digits is left out.
    static std::filesystem::path ComposeResourcePath(std::string_view url, std::string_view format);

    void SetExpireDate(std::int64_t timeInSeconds) { m_expireTimeSeconds = timeInSeconds; }
    /// These two change the list and leave the files.
    void RemoveExpiredResources();
    void RemoveUrlFromCachedList(const std::string& url);
    void DeleteFromDisk(const std::string& url) const;

    void SaveListToDisk() const;
    void LoadListFromDisk();

private:
    struct CacheData {
        std::int64_t timeStamp = 0; // epoch seconds
        std::string format;
    };

    Routine Download(std::string url, std::string resourceId, Ref<IDelegate> del);
    bool Store(const std::string& url, std::string_view bytes);

    std::map<std::string, CacheData> m_cachedResources;
    std::set<std::string> m_downloadingResources;
    std::int64_t m_expireTimeSeconds = MIN_EXPIRE_TIME_SECONDS;
};

} // namespace pw
