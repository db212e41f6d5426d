#pragma once

#include "engine/resources/Asset.h"

#include <filesystem>
#include <optional>
#include <vector>

namespace pw {

/// Finds and caches assets. A resource path is a file's path below an assets folder, less its extension; an absolute
/// path, or one that holds "..", names nothing.
class Resources {
public:
    using Importer = std::shared_ptr<Asset> (*)(const std::string& path);

    /// The game's own assets, found from where the program is: in an installation or in the source tree.
    static std::filesystem::path PackagedFolder();
    /// Folders that are added later are searched first.
    static void AddFolder(std::filesystem::path folder);

    /// None when it is missing or of another type; a broken one is also logged as an error.
    template <std::derived_from<Asset> T>
    static std::shared_ptr<T> Load(std::string_view path) {
        return std::dynamic_pointer_cast<T>(Load(path, &T::Import));
    }

    /// The assets of this type in and below a folder, by path.
    template <std::derived_from<Asset> T>
    static std::vector<std::shared_ptr<T>> LoadAll(std::string_view folder, std::string_view extension = ".json") {
        std::vector<std::shared_ptr<T>> assets;
        for (const std::string& path : List(folder, extension)) {
            if (auto asset = Load<T>(path)) {
                assets.push_back(std::move(asset));
            }
        }
        return assets;
    }

    /// For importers that need another asset, and that fail when it is broken.
    static std::shared_ptr<Asset> LoadOrThrow(std::string_view path, Importer import);

    /// Drops the cache's share only: whoever holds the asset keeps it.
    static void Release(const Asset& asset);
    static void ReleaseUnused();

    static std::optional<std::filesystem::path> Locate(std::string_view path, std::string_view extension);
    /// The bytes of the file.
    static std::optional<std::string> Read(std::string_view path, std::string_view extension);
    /// The sorted resource paths in and below a folder.
    static std::vector<std::string> List(std::string_view folder, std::string_view extension);

private:
    static std::shared_ptr<Asset> Load(std::string_view path, Importer import);
};

} // namespace pw
