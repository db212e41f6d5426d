/*
 * Keeps the cache's image on disk and finds the best copy to load. Write frames the image and puts
 * it in the gzip pair; ReadNewestImage tries that pair, then the older framed file, then the
 * unframed one. A frame whose length does not match its content counts as unreadable, which lets
 * the search move on to the next file. What is packaged with the game is read through separate
 * calls.
 */
#include "backend/cache/CacheFiles.h"

#include "base/Files.h"
#include "base/Log.h"
#include "base/encoding/Gzip.h"
#include "base/json/JsonCodec.h"
#include "engine/resources/Resources.h"
#include "platform/KeyValueStore.h"
#include "platform/Platform.h"

#include <cstring>
#include <mutex>

namespace pw {
namespace {

constexpr std::size_t MAX_IMAGE_SIZE = Gzip::DEFAULT_MAX_SIZE;
constexpr int NO_FILE_CHOSEN = -1;

// Shared by all instances, because they write to the same files; a lock in each object would not
// keep two of them apart.
std::mutex s_cacheWriteLock;

// The length is that of the image before compression: 1000 bytes give a frame that starts with E8
// 03 00 00.
std::string FrameImage(std::string_view image) {
    const auto length = static_cast<std::uint32_t>(image.size());
    return std::string(reinterpret_cast<const char*>(&length), sizeof length) + Gzip::Compress(image);
}

std::optional<std::string> UnframeImage(std::string_view frame) {
    std::uint32_t length = 0;
    if (frame.size() < sizeof length) {
        return std::nullopt;
    }
    std::memcpy(&length, frame.data(), sizeof length);
    // The stated length is checked before unpacking and then caps it, so a damaged header cannot
    // demand huge amounts of memory. A frame that states 1000 bytes but unpacks to 900 is refused
    // below.
    auto image = length <= MAX_IMAGE_SIZE ? Gzip::Decompress(frame.substr(sizeof length), length) : std::nullopt;
    return image && image->size() == length ? image : std::nullopt;
}

std::optional<std::string> ReadFramedFile(const std::filesystem::path& file) {
    // A missing file becomes an empty frame, which is too short to hold a length. It is an
    // ordinary case, so the warning is kept for files that exist.
    auto image = UnframeImage(Files::Read(file, MAX_IMAGE_SIZE).value_or(""));
    if (!image && Files::Exists(file)) {
        Log::Warning("{} cannot be read", file.native());
    }
    return image;
}

// Reading the choice also resets it, so a second call gets file 1. Any stored value other than 2
// means file 1 as well.
int TakeFileToLoad() {
    KeyValueStore& preferences = Platform::Get().preferences;
    const int chosen = preferences.GetInt(CacheFiles::FILE_TO_LOAD, NO_FILE_CHOSEN);
    if (chosen != NO_FILE_CHOSEN) {
        preferences.SetInt(CacheFiles::FILE_TO_LOAD, NO_FILE_CHOSEN);
    }
    return chosen == 2 ? 2 : 1;
}

} // namespace

CacheFiles::CacheFiles() : m_folder(Platform::Get().dataFolder) {}

bool CacheFiles::Write(std::string_view image) const {
    const std::scoped_lock lock(s_cacheWriteLock);
    return !Files::Write(GzipFile(1), FrameImage(image), {.previous = GzipFile(2)});
}

void CacheFiles::DeleteAll() const {
    // These are the files that ReadNewestImage falls back on; one left behind would bring its old
    // content back at the next load.
    for (const std::filesystem::path& file : {m_folder / SAVE_CACHE_SERIALIZED_COMPRESSED_BZIP, GzipFile(1),
                                              GzipFile(2), m_folder / SAVE_CACHE_SERIALIZED}) {
        Files::Remove(file);
    }
}

std::optional<std::string> CacheFiles::ReadNewestImage() const {
    if (auto image = ReadGzipImage()) {
        return image;
    }
    if (auto image = ReadOldFramedImage()) {
        return image;
    }
    return Files::Read(m_folder / SAVE_CACHE_SERIALIZED, MAX_IMAGE_SIZE);
}

std::optional<std::string> CacheFiles::ReadGzipImage() const {
    const int first = TakeFileToLoad();
    if (auto image = ReadFramedFile(GzipFile(first))) {
        return image;
    }
    // Falls back on the other of the pair: a choice of 2 gives the order 2, 1, and otherwise it is
    // 1, 2.
    return ReadFramedFile(GzipFile(first == 1 ? 2 : 1));
}

std::optional<std::string> CacheFiles::ReadOldFramedImage() const {
    return ReadFramedFile(m_folder / SAVE_CACHE_SERIALIZED_COMPRESSED_BZIP);
}

std::optional<std::string> CacheFiles::ReadPackagedImage() {
    const auto frame = Resources::Read(std::string("Configs/") + SAVE_BAKED_CACHE_SERIALIZED_RESOURCES, ".bytes");
    // A resource that exists but cannot be unpacked gives an empty text, which a caller can tell
    // from the none of an absent resource.
    return frame ? std::optional(UnframeImage(*frame).value_or("")) : std::nullopt;
}

Json CacheFiles::ReadLegacyJson() const {
    Json saved = JSON::JsonDecode(Files::Read(m_folder / SAVE_FILE, MAX_IMAGE_SIZE).value_or(""));
    return saved.Is<JsonTable>() ? std::move(saved) : ReadPackagedJson("Configs/veskar_cache");
}

Json CacheFiles::ReadPackagedJson(const std::string& path) {
    for (const char* extension : {".json", ".txt"}) {
        // The first extension found settles the matter: a ".json" with the wrong content is logged
        // and returned, and ".txt" is not tried.
        if (const std::optional<std::string> text = Resources::Read(path, extension)) {
            Json json = JSON::JsonDecode(*text);
            if (!json.Is<JsonTable>()) {
                Log::Error("{}{}: expected a JSON object", path, extension);
            }
            return json;
        }
    }
    return {};
}

std::filesystem::path CacheFiles::GzipFile(int number) const {
    return m_folder / (SAVE_CACHE_SERIALIZED_COMPRESSED_GZIP + std::to_string(number));
}

} // namespace pw
