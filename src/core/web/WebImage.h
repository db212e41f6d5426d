#pragma once

#include "base/Callback.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace pw {

class Texture;

struct ProgressResponse {
    float progress = 0;
    bool isDone = false;
};

/// Downloads pictures. One that is still in use is shared, and one that was fetched lately is read from the disk.
class WebImage {
public:
    static constexpr float NO_TIMEOUT = -1;
    static constexpr double DEFAULT_CACHE_TIMEOUT = 4320; // seconds
    static constexpr int MAX_IO_OPERATIONS_PER_FRAME = 5;

    struct ServerImage {
        std::shared_ptr<Texture> texture;
        bool isCached = false; // it was in memory
    };

    struct Callbacks {
        Callback<const ServerImage&> success = {};
        Callback<const std::string&> failed = {};
        Callback<const ProgressResponse&> progress = {};
    };

    /// Does nothing without a cancel key. The time-out is in seconds of game time.
    static void Request(std::string url, Callbacks callbacks, const std::string& cancelKey,
                        float requestTimeout = NO_TIMEOUT);
    static void LoadImageFromDisk(const std::string& filePath, Callbacks callbacks, const std::string& cancelKey);
    /// The requests run on and fill the caches, but report no success.
    static void CancelRequest(const std::string& key);

    /// What goes before a URL that has no "http" in it.
    static void SetPrefixURL(std::string prefix);
    /// Leaves the files alone.
    static void ClearCache();
    /// Names a URL in the caches, the same in every run.
    static std::uint64_t GetHashCodeInt64(std::string_view url);
};

} // namespace pw
