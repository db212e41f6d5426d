#pragma once

#include "base/json/Json.h"

#include <filesystem>

namespace pw {

/// The files that hold the cache's image. A framed one is the image's length, in four little-endian bytes, and then the
/// image gzipped. Number 1 of the gzip pair is the latest write, and number 2 the one before.
class CacheFiles {
public:
    static constexpr const char* SAVE_FILE = "veskar_cache.txt";
    static constexpr const char* SAVE_CACHE_SERIALIZED = "veskar_cache.dat";
    static constexpr const char* SAVE_CACHE_SERIALIZED_COMPRESSED_BZIP = "veskar_cache.dat.bz";
    static constexpr const char* SAVE_CACHE_SERIALIZED_COMPRESSED_GZIP = "veskar_cache.dat.gz";
    static constexpr const char* SAVE_BAKED_CACHE_SERIALIZED = "veskar_cache_serialized.bytes";
    static constexpr const char* SAVE_BAKED_CACHE_SERIALIZED_RESOURCES = "veskar_cache_serialized";
    /// A preference that, for one start, names the gzip file to try first.
    static constexpr const char* FILE_TO_LOAD = "FILE_TO_LOAD";

    /// In the platform's data folder.
    CacheFiles();

    /// Any thread may call this.
    bool Write(std::string_view image) const;
    void DeleteAll() const;

    /// From the first file that can be read: the gzip pair, then the formats of older versions.
    std::optional<std::string> ReadNewestImage() const;
    std::optional<std::string> ReadGzipImage() const;
    std::optional<std::string> ReadOldFramedImage() const;
    /// None when the game has no such resource.
    static std::optional<std::string> ReadPackagedImage();
    /// The saved one, or else the packaged one.
    Json ReadLegacyJson() const;
    /// A text resource that holds JSON; null when there is none.
    static Json ReadPackagedJson(const std::string& path);

private:
    std::filesystem::path GzipFile(int number) const;

    std::filesystem::path m_folder;
};

} // namespace pw
