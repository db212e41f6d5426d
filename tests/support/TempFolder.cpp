/*
 * Makes a uniquely named folder, fills it on request and removes it at the end.
 */
#include "support/TempFolder.h"

#include <cstdlib>
#include <fstream>

namespace pw {

TempFolder::TempFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "pathwarden-XXXXXX";
    // mkdtemp writes the chosen name over the X's in place, so the string must be one that can be
    // changed.
    if (!mkdtemp(pattern.data())) {
        throw std::system_error(errno, std::generic_category(), pattern);
    }
    m_path = pattern;
}

TempFolder::~TempFolder() {
    // With an error code remove_all reports a failed removal instead of throwing out of the
    // destructor.
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

std::filesystem::path TempFolder::Write(const std::filesystem::path& file, std::string_view bytes) const {
    std::filesystem::path full = m_path / file;
    std::filesystem::create_directories(full.parent_path());
    // The unnamed stream closes at the end of this line, so the bytes are written out before the
    // path is returned.
    std::ofstream(full, std::ios::binary) << bytes;
    return full;
}

} // namespace pw
