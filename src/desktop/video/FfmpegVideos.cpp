/*
 * Opens a video through a decoder module that is loaded at run time. Open first has Confine turn
 * the link into a regular file of the cache folder, then has Load bring in the module, and last
 * calls the module's entry with the path. Because Confine comes first, a refused link loads
 * nothing. The library handle, the entry and the load error are kept between calls, so the outcome
 * of the first load, good or bad, stands for later videos.
 */
#include "desktop/video/FfmpegVideos.h"

#include "base/Log.h"
#include "desktop/video/module/ModuleEntry.h"

#include <array>
#include <chrono>

#include <dlfcn.h>

namespace pw {
namespace {

constexpr std::string_view FILE_SCHEME = "file://";

} // namespace

std::filesystem::path FfmpegVideos::InstalledModule() {
    std::error_code failure;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", failure);
    // With the program at /opt/game/bin/play, the two parents give /opt/game, and the module is
    // looked for in /opt/game/lib/pathwarden.
    return program.parent_path().parent_path() / "lib" / "pathwarden" / video::MODULE_NAME;
}

FfmpegVideos::FfmpegVideos(std::filesystem::path cacheFolder, std::filesystem::path module)
    : m_cacheFolder(std::move(cacheFolder)), m_module(std::move(module)) {}

// The module stays loaded: the libraries behind it keep state of their own for the whole process.
FfmpegVideos::~FfmpegVideos() = default;

VideoDecoders::Opened FfmpegVideos::Open(const std::string& url) {
    Opened opened;
    const std::filesystem::path file = Confine(url, opened.error);
    if (file.empty() || !Load(opened.error)) {
        return opened;
    }
    std::array<char, 256> error{};
    VideoDecoder* decoder =
        reinterpret_cast<PathwardenOpenVideoFunction*>(m_entry)(file.c_str(), error.data(), error.size());
    opened.decoder.reset(decoder);
    if (!decoder) {
        opened.error = error.data();
    }
    return opened;
}

std::filesystem::path FfmpegVideos::Confine(const std::string& url, std::string& error) const {
    std::string_view path = url;
    if (path.starts_with(FILE_SCHEME)) {
        path.remove_prefix(FILE_SCHEME.size());
    }
    // A zero byte is refused because the path is later passed on as a C string, which would end
    // there.
    if (path.empty() || path.front() != '/' || path.find('\0') != std::string_view::npos) {
        error = "not a local file";
        return {};
    }
    std::error_code failure;
    const std::filesystem::path folder = std::filesystem::canonical(m_cacheFolder, failure);
    // canonical follows symbolic links and fails on a missing file, so a link in the cache is
    // judged by where it leads.
    const std::filesystem::path file = failure ? std::filesystem::path() : std::filesystem::canonical(path, failure);
    if (failure || !std::filesystem::is_regular_file(file, failure)) {
        error = "no such file";
        return {};
    }
    const std::filesystem::path inside = file.lexically_relative(folder);
    // For the folder /data/cache, the file /data/cache2/a.mp4 gives ../cache2/a.mp4 and is
    // refused, though its text starts with the folder's.
    if (inside.empty() || *inside.begin() == "..") {
        error = "not a file of the cache folder";
        return {};
    }
    return file;
}

bool FfmpegVideos::Load(std::string& error) {
    if (!m_library && m_loadError.empty()) {
        const auto start = std::chrono::steady_clock::now();
        m_library = dlopen(m_module.c_str(), RTLD_NOW | RTLD_LOCAL);
        m_entry = m_library ? dlsym(m_library, video::ENTRY_NAME) : nullptr;
        if (!m_entry) {
            // Read before dlclose, which could replace the message.
            const char* reason = dlerror();
            m_loadError = std::string("video decoding is not installed: ") + (reason ? reason : "no entry");
            if (m_library) {
                dlclose(m_library);
                m_library = nullptr;
            }
            Log::Warning("{}", m_loadError);
        } else {
            Log::Info("Loaded the video decoder in {} ms",
                      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start)
                          .count());
        }
    }
    error = m_loadError;
    return m_entry != nullptr;
}

} // namespace pw
