#pragma once

#include "platform/Video.h"

#include <filesystem>

namespace pw {

/// Decodes videos of the cache folder in a module of its own, which is loaded on the first video, so that a run
/// without one loads none of the libraries behind it. A file outside that folder is never opened.
class FfmpegVideos final : public VideoDecoders {
public:
    /// The module that lies beside the program, in ../lib/pathwarden.
    static std::filesystem::path InstalledModule();

    FfmpegVideos(std::filesystem::path cacheFolder, std::filesystem::path module = InstalledModule());
    ~FfmpegVideos() override;
    FfmpegVideos(const FfmpegVideos&) = delete;
    FfmpegVideos& operator=(const FfmpegVideos&) = delete;

    Opened Open(const std::string& url) override;

    /// Whether the module has been loaded, which happens only when a video in the cache folder is opened.
    bool IsLoaded() const { return m_library != nullptr; }

private:
    /// The canonical form of a file in the cache folder, or the reason why there is none.
    std::filesystem::path Confine(const std::string& url, std::string& error) const;
    bool Load(std::string& error);

    std::filesystem::path m_cacheFolder;
    std::filesystem::path m_module;
    void* m_library = nullptr;
    void* m_entry = nullptr;
    std::string m_loadError;
};

} // namespace pw
