#include "desktop/storage/LogFile.h"

#include "base/EnumNames.h"
#include "base/text/Strings.h"

#include <iostream>

#include <fmt/chrono.h>

namespace pw {
namespace {

/// The log of the run before stays beside the new one, so that a bad run can still be read after a relaunch.
std::filesystem::path KeepPreviousLog(const std::filesystem::path& path) {
    std::error_code error;
    std::filesystem::rename(path, path.native() + ".previous", error);
    return path;
}

} // namespace

LogFile::LogFile(const std::filesystem::path& path)
    : m_file(KeepPreviousLog(path)), m_sink([this](Log::Level level, std::string_view line) { Write(level, line); }) {}

void LogFile::Write(Log::Level level, std::string_view line) {
    const std::string entry = fmt::format("{}: {}\n", Strings::ToLower(EnumName(level)), line);
    m_file << fmt::format("{:%F %T} ", fmt::localtime(std::time(nullptr))) << entry << std::flush;
    if (level != Log::Level::INFO) {
        std::cerr << entry;
    }
}

} // namespace pw
