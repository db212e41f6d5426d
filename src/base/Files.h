#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

/// Whole files, in and out. Nothing here throws.
namespace pw::Files {

inline constexpr std::size_t DEFAULT_MAX_SIZE = std::size_t{256} << 20;

enum class WriteStep { CREATE, WRITE, SYNC, KEEP_PREVIOUS, REPLACE, SYNC_FOLDER };

struct WriteOptions {
    /// Readable by its owner alone.
    bool isPrivate = false;
    /// Where the file that is replaced goes. A reader that finds no file must look there.
    std::filesystem::path previous;
    /// Asked before each step; an error stands in for that step's result.
    std::function<std::error_code(WriteStep)> beforeStep;
};

bool Exists(const std::filesystem::path& path);
/// None when it is missing, unreadable, not a regular file or too large.
std::optional<std::string> Read(const std::filesystem::path& path, std::size_t maxSize = DEFAULT_MAX_SIZE);
/// Creates the folder if need be. A failure or a kill at any moment leaves the old content or the new.
[[nodiscard]] std::error_code Write(const std::filesystem::path& path, std::string_view content,
                                    const WriteOptions& options = {});
/// True when there was such a file, and it is gone.
bool Remove(const std::filesystem::path& path);

} // namespace pw::Files
