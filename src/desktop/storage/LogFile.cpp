#include "desktop/storage/LogFile.h"

#include "base/EnumNames.h"
#include "base/text/Strings.h"

#include <iostream>

#include <fmt/chrono.h>

namespace pw {

LogFile::LogFile(const std::filesystem::path& path)
    : m_file(path), m_sink([this](Log::Level level, std::string_view line) { Write(level, line); }) {}

void LogFile::Write(Log::Level level, std::string_view line) {
    const std::string entry = fmt::format("{}: {}\n", Strings::ToLower(EnumName(level)), line);
    m_file << fmt::format("{:%F %T} ", fmt::localtime(std::time(nullptr))) << entry << std::flush;
    if (level != Log::Level::INFO) {
        std::cerr << entry;
    }
}

} // namespace pw
