#include "desktop/storage/DataFolder.h"

#include "base/Log.h"

#include <cerrno>
#include <cstdlib>

#include <fcntl.h>
#include <sys/file.h>

namespace pw {

std::filesystem::path DataFolder::DefaultPath() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/') {
        return std::filesystem::path(data) / "pathwarden";
    }
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home ? home : ".") / ".local/share/pathwarden";
}

DataFolder::DataFolder(const std::filesystem::path& path) : m_path(std::filesystem::absolute(path)) {
    std::error_code error;
    std::filesystem::create_directories(m_path, error);
    m_lock = FileDescriptor(::open((m_path / "pathwarden.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666));
    if (!error && (!m_lock.IsOpen() || ::access(m_path.c_str(), W_OK) != 0)) {
        error.assign(errno, std::generic_category());
    }
    if (error) {
        Log::Warning("cannot write to {}: {}; progress will not be saved", m_path.native(), error.message());
    }
    if (m_lock.IsOpen() && ::flock(m_lock.Get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        throw std::runtime_error("another copy of the game is using " + m_path.native());
    }
}

} // namespace pw
