#include "core/utils/FileUtils.h"

#include "base/Files.h"
#include "base/Log.h"

namespace pw {

namespace FileUtils {

std::optional<std::string> ReadTextFile(const std::filesystem::path& fileName) {
    return Files::Exists(fileName) ? Files::Read(fileName) : Files::Read(fileName.native() + ".txt");
}

void CreateWriteTextFile(const std::filesystem::path& folder, std::string_view fileName, std::string_view contents) {
    const std::filesystem::path file = folder / fileName;
    if (const std::error_code error = Files::Write(file, contents)) {
        Log::Error("cannot write {}: {}", file.native(), error.message());
        throw std::filesystem::filesystem_error("cannot write", file, error);
    }
}

void CreateWriteTextFile(const std::filesystem::path& folder, std::string_view fileName, std::int64_t number) {
    CreateWriteTextFile(folder, fileName, std::to_string(number));
}

} // namespace FileUtils

} // namespace pw
