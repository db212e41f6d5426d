#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace pw {

/// Text files outside the assets and the save data.
namespace FileUtils {

/// Also tries the name with ".txt" added. None when neither can be read.
std::optional<std::string> ReadTextFile(const std::filesystem::path& fileName);

/// Makes the folder and replaces the file. A failure is logged, and thrown as a filesystem_error.
void CreateWriteTextFile(const std::filesystem::path& folder, std::string_view fileName, std::string_view contents);
void CreateWriteTextFile(const std::filesystem::path& folder, std::string_view fileName, std::int64_t number);

} // namespace FileUtils

} // namespace pw
