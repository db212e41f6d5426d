#pragma once

#include "base/Tracked.h"
#include "engine/routines/Routine.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace pw {

/// One downloaded video.
struct CPCacheData {
    std::string URL;
    std::int64_t timeStamp = 0; // epoch seconds of the download or the last use
    std::string format;         // the file's extension
};

/// The list of downloaded videos in its file: a fixed layout of little-endian fields, each length checked before it is
/// read, so that a damaged file reads as an empty list.
namespace CrossPromotionListFile {
inline constexpr std::size_t MAX_ENTRIES = 4096;
inline constexpr std::size_t MAX_URL = 8192;
inline constexpr std::size_t MAX_FORMAT = 16;

std::string Encode(const std::vector<CPCacheData>& list);
/// None when the bytes are not such a list.
std::optional<std::vector<CPCacheData>> Decode(std::string_view bytes);
} // namespace CrossPromotionListFile

/// Downloads the videos of cross-promotion into files of the data folder, and keeps the list of them.
class CrossPromotionCache : public Tracked {
public:
    static constexpr std::int64_t MIN_EXPIRE_TIME_SECONDS = 259200; // three days
    static constexpr std::string_view LIST_PATH = "crossPromoCachedList";
    static constexpr std::string_view VIDEO_PATH = "crossPromoCachedVideo";

    void Init();
    /// Nothing for an empty URL or one that is cached; only http and https are fetched.
    void CacheVideo(const std::string& url);
    bool IsVideoCached(const std::string& url, bool updateTimeStamp);
    std::optional<std::filesystem::path> GetCachedVideo(const std::string& url);
    std::optional<std::filesystem::path> GetVideoPath(const std::string& url) const;
    static std::filesystem::path ComposeVideoPath(std::string_view url, std::string_view format);
    /// The extension of the URL's file, without its query; none when it could lead the file out of its folder.
    static std::optional<std::string> ExtensionOf(std::string_view url);
    void LoadListFromDisk();
    void SaveListToDisk() const;
    void RemoveUrlFromCachedList(const std::string& url);
    void DeleteFromDisk(const std::string& url) const;
    void CleanOutDates();
    void CalculateExpireDate();

    const std::vector<CPCacheData>& KnownUrls() const { return m_knowUrls; }
    bool IsDownloading(const std::string& url) const { return m_downloadingVideos.contains(url); }

private:
    Routine Download(std::string url, std::string format);

    std::vector<CPCacheData> m_knowUrls;
    std::set<std::string> m_downloadingVideos;
    std::int64_t m_expireTimeSeconds = MIN_EXPIRE_TIME_SECONDS;
};

} // namespace pw
