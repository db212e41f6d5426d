#include "desktop/storage/DataFolder.h"

#include "base/Files.h"
#include "base/Log.h"

#include <cerrno>
#include <cstdlib>
#include <stdexcept>

#include <fcntl.h>
#include <sys/file.h>

namespace pw {
namespace {

/// Opens and locks the path, and tells why it cannot. Throws when another copy holds it.
std::error_code Claim(FileDescriptor& lock, const std::filesystem::path& path, int flags,
                      const std::filesystem::path& folder) {
    lock = FileDescriptor(::open(path.c_str(), flags | O_CLOEXEC, 0666));
    if (!lock.IsOpen()) {
        return {errno, std::generic_category()};
    }
    if (::flock(lock.Get(), LOCK_EX | LOCK_NB) == 0) {
        return {};
    }
    if (errno == EWOULDBLOCK) {
        throw std::runtime_error(fmt::format(
            "another copy of the game is using {}; close it, or give this one another data folder", folder.native()));
    }
    return {errno, std::generic_category()};
}

/// Whether a file can be made there, which is what a save needs, whatever the permissions say.
std::error_code TryToWrite(const std::filesystem::path& folder) {
    std::string probe = (folder / ".pathwarden-XXXXXX").native();
    const FileDescriptor file(::mkostemp(probe.data(), O_CLOEXEC));
    if (!file.IsOpen()) {
        return {errno, std::generic_category()};
    }
    Files::Remove(probe);
    return {};
}

} // namespace

std::filesystem::path DataFolder::DefaultPath() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/') {
        return std::filesystem::path(data) / "pathwarden";
    }
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home ? home : ".") / ".local/share/pathwarden";
}

/// The folder itself is locked, as no state of a lock file can stop that. The lock file is locked as well, for copies
/// of older versions of the game, which lock only the file.
DataFolder::DataFolder(const std::filesystem::path& path) : m_path(std::filesystem::absolute(path)) {
    std::error_code error;
    std::filesystem::create_directories(m_path, error);
    const std::error_code folderError = Claim(m_folderLock, m_path, O_RDONLY | O_DIRECTORY, m_path);
    const std::error_code fileError = Claim(m_fileLock, m_path / "pathwarden.lock", O_RDWR | O_CREAT, m_path);
    if (folderError && fileError && Files::Exists(m_path)) {
        throw std::runtime_error(fmt::format("cannot lock {}: {}; another copy of the game may be using it",
                                             m_path.native(), folderError.message()));
    }
    if (!error) {
        error = TryToWrite(m_path);
    }
    if (error) {
        Log::Warning("cannot write to {}: {}; progress will not be saved", m_path.native(), error.message());
    }
}

} // namespace pw
