#include "base/Files.h"

#include "base/FileDescriptor.h"

#include <cerrno>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pw::Files {
namespace {

std::error_code ErrorUnless(bool succeeded) {
    return succeeded ? std::error_code() : std::error_code(errno, std::generic_category());
}

/// Writes beside the target and then renames over it.
class AtomicWrite {
public:
    AtomicWrite(const std::filesystem::path& target, std::string_view content, const WriteOptions& options)
        : m_target(target),
          m_draft(target.native() + ".new"),
          m_folder(target.has_parent_path() ? target.parent_path() : "."),
          m_content(content),
          m_options(options) {}

    std::error_code Run() {
        using enum WriteStep;
        for (const WriteStep step : {CREATE, WRITE, SYNC, KEEP_PREVIOUS, REPLACE, SYNC_FOLDER}) {
            std::error_code error = m_options.beforeStep ? m_options.beforeStep(step) : std::error_code();
            if (error || (error = Perform(step))) {
                ::unlink(m_draft.c_str());
                return error;
            }
        }
        return {};
    }

private:
    std::error_code Perform(WriteStep step) {
        switch (step) {
        case WriteStep::CREATE: return CreateDraft();
        case WriteStep::WRITE: return WriteContent();
        case WriteStep::SYNC: return ErrorUnless(::fsync(m_file.Get()) == 0);
        case WriteStep::KEEP_PREVIOUS: return KeepPrevious();
        case WriteStep::REPLACE: return ErrorUnless(::rename(m_draft.c_str(), m_target.c_str()) == 0);
        case WriteStep::SYNC_FOLDER: return SyncFolder();
        }
        return {};
    }

    std::error_code CreateDraft() {
        std::error_code error;
        std::filesystem::create_directories(m_folder, error);
        if (error) {
            return error;
        }
        // A draft left by a kill would keep its old permissions.
        ::unlink(m_draft.c_str());
        const mode_t mode = m_options.isPrivate ? 0600 : 0666;
        m_file = FileDescriptor(::open(m_draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode));
        return ErrorUnless(m_file.IsOpen());
    }

    std::error_code WriteContent() const {
        for (std::string_view rest = m_content; !rest.empty();) {
            const ssize_t written = ::write(m_file.Get(), rest.data(), rest.size());
            if (written < 0 && errno != EINTR) {
                return ErrorUnless(false);
            }
            rest.remove_prefix(written < 0 ? 0 : written);
        }
        return {};
    }

    std::error_code KeepPrevious() const {
        const std::filesystem::path& previous = m_options.previous;
        return ErrorUnless(previous.empty() || ::rename(m_target.c_str(), previous.c_str()) == 0 || errno == ENOENT);
    }

    /// Some file systems cannot sync a folder, and say so with EINVAL.
    std::error_code SyncFolder() const {
        const FileDescriptor folder(::open(m_folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        return ErrorUnless(folder.IsOpen() && (::fsync(folder.Get()) == 0 || errno == EINVAL));
    }

    std::filesystem::path m_target;
    std::filesystem::path m_draft;
    std::filesystem::path m_folder;
    std::string_view m_content;
    const WriteOptions& m_options;
    FileDescriptor m_file;
};

} // namespace

bool Exists(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::exists(path, error);
}

std::optional<std::string> Read(const std::filesystem::path& path, std::size_t maxSize) {
    const FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    struct stat status{};
    if (!file.IsOpen() || ::fstat(file.Get(), &status) != 0 || !S_ISREG(status.st_mode) ||
        std::cmp_greater(status.st_size, maxSize)) {
        return std::nullopt;
    }
    std::string content(status.st_size, '\0');
    for (std::size_t filled = 0; filled < content.size();) {
        const ssize_t count = ::read(file.Get(), content.data() + filled, content.size() - filled);
        if (count > 0) {
            filled += count;
        } else if (count == 0) {
            content.resize(filled);
        } else if (errno != EINTR) {
            return std::nullopt;
        }
    }
    return content;
}

std::error_code Write(const std::filesystem::path& path, std::string_view content, const WriteOptions& options) {
    return AtomicWrite(path, content, options).Run();
}

bool Remove(const std::filesystem::path& path) {
    return ::unlink(path.c_str()) == 0;
}

} // namespace pw::Files
