#pragma once

#include "base/Log.h"

#include <filesystem>
#include <fstream>

namespace pw {

/// Writes this run's log to a file, line by line, and shows warnings and errors on standard error as well. The log of
/// the run before is kept beside it, with ".previous" added to its name.
class LogFile {
public:
    explicit LogFile(const std::filesystem::path& path);

private:
    void Write(Log::Level level, std::string_view line);

    std::ofstream m_file;
    Log::Sink m_sink;
};

} // namespace pw
