#pragma once

#include "base/FileDescriptor.h"

#include <filesystem>

namespace pw {

/// The folder that holds all that the game saves, claimed for one copy of the game at a time.
class DataFolder {
public:
    static std::filesystem::path DefaultPath();

    /// Throws when another copy has it, or when it cannot be claimed at all. A folder that cannot be written is only
    /// reported.
    explicit DataFolder(const std::filesystem::path& path);

    const std::filesystem::path& Path() const { return m_path; }

private:
    std::filesystem::path m_path;
    FileDescriptor m_folderLock;
    FileDescriptor m_fileLock;
};

} // namespace pw
