#pragma once

#include <filesystem>
#include <string_view>

namespace pw {

/// A new, empty folder that is removed again with all that it holds.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return m_path; }
    /// Makes any folders on the way, and gives the file's full path.
    std::filesystem::path Write(const std::filesystem::path& file, std::string_view bytes) const;

private:
    std::filesystem::path m_path;
};

} // namespace pw
