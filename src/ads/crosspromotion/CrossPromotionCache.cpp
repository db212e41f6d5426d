/*
 * Downloads cross-promotion videos and remembers them in a list of address, time stamp and format
 * that is saved after changes. CacheVideo starts a download unless the video is already there, and
 * a finished download adds its entry to the list. File paths are not stored but worked out again
 * from address and format. Init loads the saved list over the one in memory, so it belongs before
 * any download. Entries leave the list when their file has gone, when they expire or on request.
 */
#include "ads/crosspromotion/CrossPromotionCache.h"

#include "base/Files.h"
#include "base/Log.h"
#include "base/text/Strings.h"
#include "core/Ruzevore.h"
#include "core/scene/CoroutineHelper.h"
#include "core/utils/Encryption.h"
#include "core/utils/TimeUtils.h"
#include "platform/HttpClient.h"
#include "platform/Platform.h"
#include "settings/GameSettings.h"

#include <algorithm>
#include <bit>
#include <cctype>
#include <cstring>

namespace pw {
namespace {

constexpr std::string_view LIST_MAGIC = "PWCPL1";

std::filesystem::path ListPath() {
    return Platform::Get().dataFolder / std::string(CrossPromotionCache::LIST_PATH);
}

// Writes the lowest byte first whatever the machine's own order, in as many bytes as the type has:
// a 32-bit 258 becomes 2, 1, 0, 0. Take reads the same order back.
template <class Integer>
void Put(std::string& out, Integer value) {
    for (std::size_t byte = 0; byte < sizeof(Integer); ++byte) {
        out.push_back(static_cast<char>((static_cast<std::uint64_t>(value) >> (8 * byte)) & 0xff));
    }
}

void PutText(std::string& out, std::string_view text) {
    Put(out, static_cast<std::uint32_t>(text.size()));
    out.append(text);
}

/// Reads forward through the bytes; any read past their end, or of a length beyond its bound, fails the whole list.
class ListReader {
public:
    explicit ListReader(std::string_view bytes) : m_bytes(bytes) {}

    template <class Integer>
    std::optional<Integer> Take() {
        if (m_bytes.size() < sizeof(Integer)) {
            return std::nullopt;
        }
        std::uint64_t value = 0;
        for (std::size_t byte = 0; byte < sizeof(Integer); ++byte) {
            // Without the step through unsigned char, a byte of 128 or more could turn negative
            // and set all the higher bits.
            value |= static_cast<std::uint64_t>(static_cast<unsigned char>(m_bytes[byte])) << (8 * byte);
        }
        m_bytes.remove_prefix(sizeof(Integer));
        return static_cast<Integer>(value);
    }

    std::optional<std::string> TakeText(std::size_t bound) {
        const std::optional<std::uint32_t> length = Take<std::uint32_t>();
        // The length is checked against the bound and the bytes that remain before any text is
        // copied.
        if (!length || *length > bound || *length > m_bytes.size()) {
            return std::nullopt;
        }
        std::string text(m_bytes.substr(0, *length));
        m_bytes.remove_prefix(*length);
        return text;
    }

    bool AtEnd() const { return m_bytes.empty(); }

private:
    std::string_view m_bytes;
};

// Eight characters are enough for the longer of the two prefixes, and lowering them accepts a
// scheme in capitals.
bool IsFetchable(std::string_view url) {
    const std::string lower = Strings::ToLower(url.substr(0, 8));
    return lower.starts_with("http://") || lower.starts_with("https://");
}

} // namespace

// The order is fixed: the mark, the count, then address, time and format for each entry. Decode
// reads the same order and takes the time as 64 bits, so a change to one side needs the same
// change to the other.
std::string CrossPromotionListFile::Encode(const std::vector<CPCacheData>& list) {
    std::string out(LIST_MAGIC);
    Put(out, static_cast<std::uint32_t>(list.size()));
    for (const CPCacheData& entry : list) {
        PutText(out, entry.URL);
        Put(out, entry.timeStamp);
        PutText(out, entry.format);
    }
    return out;
}

std::optional<std::vector<CPCacheData>> CrossPromotionListFile::Decode(std::string_view bytes) {
    if (!bytes.starts_with(LIST_MAGIC)) {
        return std::nullopt;
    }
    ListReader reader(bytes.substr(LIST_MAGIC.size()));
    const std::optional<std::uint32_t> count = reader.Take<std::uint32_t>();
    if (!count || *count > MAX_ENTRIES) {
        return std::nullopt;
    }
    std::vector<CPCacheData> list;
    for (std::uint32_t index = 0; index < *count; ++index) {
        std::optional<std::string> url = reader.TakeText(MAX_URL);
        // Each read runs only if the one before it succeeded, so a failure anywhere in the entry
        // leaves format empty and one test covers all three.
        const std::optional<std::int64_t> stamp = url ? reader.Take<std::int64_t>() : std::nullopt;
        std::optional<std::string> format = stamp ? reader.TakeText(MAX_FORMAT) : std::nullopt;
        if (!format || !CrossPromotionCache::ExtensionOf("x." + *format)) {
            return std::nullopt;
        }
        list.push_back({std::move(*url), *stamp, std::move(*format)});
    }
    // Bytes left over mean that the count and the contents disagree, so the whole list is refused.
    if (!reader.AtEnd()) {
        return std::nullopt;
    }
    return list;
}

void CrossPromotionCache::Init() {
    CalculateExpireDate();
    LoadListFromDisk();
}

// Tells two cases apart: a name without a dot gives empty text, while an extension that is too
// long or not alphanumeric gives nothing. "clips/intro.mp4?v=2" gives "mp4".
std::optional<std::string> CrossPromotionCache::ExtensionOf(std::string_view url) {
    // The query and fragment go first, as they may hold dots and slashes of their own.
    std::string_view path = url.substr(0, url.find_first_of("?#"));
    if (const std::size_t slash = path.find("://"); slash != std::string_view::npos) {
        path.remove_prefix(slash + 3);
    }
    const std::size_t segment = path.rfind('/');
    const std::string_view name = segment == std::string_view::npos ? path : path.substr(segment + 1);
    const std::size_t dot = name.rfind('.');
    const std::string_view extension = dot == std::string_view::npos ? std::string_view() : name.substr(dot + 1);
    if (extension.size() > CrossPromotionListFile::MAX_FORMAT ||
        std::ranges::any_of(extension, [](unsigned char c) { return c == '/' || c == '\\' || c == '\0'; }) ||
        std::ranges::any_of(extension, [](unsigned char c) { return std::isalnum(c) == 0; })) {
        return std::nullopt;
    }
    return std::string(extension);
}

std::filesystem::path CrossPromotionCache::ComposeVideoPath(std::string_view url, std::string_view format) {
    // The hash turns an address of any length into a name of fixed length, the same each time. A
    // change to this scheme would cut the list off from the files already kept.
    std::string name = std::string(VIDEO_PATH) + Strings::ToUpper(Encryption::CalculateMD5Hash(url));
    if (!format.empty()) {
        name.append(".").append(format);
    }
    // The list stays with the data, but videos are played only from the cache folder.
    return Platform::Get().cacheFolder / name;
}

void CrossPromotionCache::CacheVideo(const std::string& url) {
    // A hit also renews the time stamp, so asking again for a video puts off its expiry.
    if (url.empty() || IsVideoCached(url, true)) {
        return;
    }
    const std::optional<std::string> format = ExtensionOf(url);
    if (!format || !IsFetchable(url)) {
        Log::Warning("the cross-promotion video {} is not fetched: its address is not a web file", url);
        return;
    }
    CoroutineHelper::Run(Download(url, *format));
}

// Takes its texts by value because the coroutine outlives the caller's strings while it waits.
Routine CrossPromotionCache::Download(std::string url, std::string format) {
    // The insertion fails if this address is already being fetched, and the second call then ends
    // without a request.
    if (!m_downloadingVideos.insert(url).second) {
        co_return;
    }
    const auto call = Platform::Get().http.Send({.url = url});
    co_await Until([call] { return call->isDone; });
    if (call->error.empty()) {
        // The file is written before its entry is listed, so a failed write leaves no entry behind
        // and a later CacheVideo can try again.
        if (const std::error_code error = Files::Write(ComposeVideoPath(url, format), call->body)) {
            Log::Warning("cannot keep the cross-promotion video {}: {}", url, error.message());
        } else {
            m_knowUrls.push_back({url, TimeUtils::GetEpochTimeSeconds(), format});
            SaveListToDisk();
        }
    }
    // Reached after success, a failed call and a failed write alike; if it were left out, the
    // address could not be fetched again while this object lives.
    m_downloadingVideos.erase(url);
}

bool CrossPromotionCache::IsVideoCached(const std::string& url, bool updateTimeStamp) {
    for (auto entry = m_knowUrls.begin(); entry != m_knowUrls.end();) {
        if (entry->URL != url) {
            ++entry;
        } else if (!Files::Exists(ComposeVideoPath(url, entry->format))) {
            // Erasing yields the next entry, so the search goes on from there and may still find
            // another with the same address.
            entry = m_knowUrls.erase(entry);
            SaveListToDisk();
        } else {
            if (updateTimeStamp) {
                entry->timeStamp = TimeUtils::GetEpochTimeSeconds();
                SaveListToDisk();
            }
            return true;
        }
    }
    return false;
}

// Consults the list alone: a path returned here does not prove that the file exists.
std::optional<std::filesystem::path> CrossPromotionCache::GetVideoPath(const std::string& url) const {
    const auto entry = std::ranges::find(m_knowUrls, url, &CPCacheData::URL);
    return entry == m_knowUrls.end() ? std::nullopt : std::optional(ComposeVideoPath(url, entry->format));
}

std::optional<std::filesystem::path> CrossPromotionCache::GetCachedVideo(const std::string& url) {
    // Looking a video up leaves its time stamp as it was, unlike CacheVideo, but can still drop a
    // stale entry.
    if (!IsVideoCached(url, false)) {
        return std::nullopt;
    }
    std::optional<std::filesystem::path> path = GetVideoPath(url);
    return path && Files::Exists(*path) ? path : std::nullopt;
}

void CrossPromotionCache::LoadListFromDisk() {
    const std::optional<std::string> bytes = Files::Read(ListPath());
    // No file yet is an ordinary start and passes without a warning, unlike a file that cannot be
    // decoded.
    if (!bytes) {
        return;
    }
    std::optional<std::vector<CPCacheData>> list = CrossPromotionListFile::Decode(*bytes);
    if (!list) {
        Log::Warning("the list of cross-promotion videos cannot be read; it starts afresh");
    }
    m_knowUrls = std::move(list).value_or(std::vector<CPCacheData>());
}

void CrossPromotionCache::SaveListToDisk() const {
    if (const std::error_code error = Files::Write(ListPath(), CrossPromotionListFile::Encode(m_knowUrls))) {
        Log::Warning("cannot save the list of cross-promotion videos: {}", error.message());
    }
}

// Forgets the entry but leaves the video file where it is.
void CrossPromotionCache::RemoveUrlFromCachedList(const std::string& url) {
    std::erase_if(m_knowUrls, [&](const CPCacheData& entry) { return entry.URL == url; });
    SaveListToDisk();
}

// Finds the file through the list, so it must run before RemoveUrlFromCachedList; afterwards there
// is no entry to give the path, and the file stays.
void CrossPromotionCache::DeleteFromDisk(const std::string& url) const {
    if (const std::optional<std::filesystem::path> file = GetVideoPath(url)) {
        Files::Remove(*file);
    }
}

void CrossPromotionCache::CalculateExpireDate() {
    const std::shared_ptr<GameSettings> settings = Ruzevore::GameSettings()->GetGameSettings();
    const std::int64_t setting =
        settings && settings->crossPromotionSettings ? settings->crossPromotionSettings->videoCacheExpireTime : 0;
    // The setting is in milliseconds and the minimum in seconds. A missing setting counts as 0 and
    // so gives the minimum; otherwise the division drops any part of a second.
    m_expireTimeSeconds = setting < MIN_EXPIRE_TIME_SECONDS * 1000 ? MIN_EXPIRE_TIME_SECONDS : setting / 1000;
}

void CrossPromotionCache::CleanOutDates() {
    // Worked out again here, so that settings changed since Init take effect.
    CalculateExpireDate();
    const std::int64_t now = TimeUtils::GetEpochTimeSeconds();
    bool removed = false;
    // Runs from the end, so that an erasure shifts only entries already checked. The test comes
    // before the decrement, so the unsigned index stops after 0 and an empty list is skipped.
    for (std::size_t index = m_knowUrls.size(); index-- > 0;) {
        // An entry whose age equals the limit exactly is kept.
        if (now - m_knowUrls[index].timeStamp > m_expireTimeSeconds) {
            Files::Remove(ComposeVideoPath(m_knowUrls[index].URL, m_knowUrls[index].format));
            m_knowUrls.erase(m_knowUrls.begin() + static_cast<std::ptrdiff_t>(index));
            removed = true;
        }
    }
    // One save covers the whole sweep, and a sweep that removes nothing writes nothing.
    if (removed) {
        SaveListToDisk();
    }
}

} // namespace pw
