/*
 * Maps resource paths to files in a list of folders, and keeps one shared asset for each pair of
 * path and importer. A load looks in the cache, marks its key as loading, runs the importer and
 * caches the result. Importers may load further assets on the way, so these steps can nest.
 */
#include "engine/resources/Resources.h"

#include "base/Files.h"
#include "base/Log.h"
#include "base/Statics.h"
#include "engine/fields/DataNode.h"

#include <map>
#include <set>

namespace pw {
namespace {

namespace fs = std::filesystem;

// One file can be several assets, such as a texture and a sprite, so the importer is part of the key.
using CacheKey = std::pair<std::string, std::uintptr_t>;

// The keys in `loading` are those whose importer is still on the call stack.
struct Library {
    std::vector<fs::path> folders;
    std::map<CacheKey, std::shared_ptr<Asset>> cache;
    std::set<CacheKey> loading;
};

Static<Library> s_library;

// An absolute path would replace the folder it is joined to, and ".." could climb out of it. The
// test for ".." is on plain text, so a name such as "a..b" is refused too.
bool StaysInside(std::string_view path) {
    return !path.starts_with('/') && path.find("..") == path.npos && path.find('\0') == path.npos;
}

} // namespace

fs::path Resources::PackagedFolder() {
    // Two steps up from the program: /usr/bin/game gives /usr. In a source tree,
    // /src/build/debug/bin/game gives /src/build/debug, and two more steps up lead to /src/assets.
    const fs::path prefix = fs::read_symlink("/proc/self/exe").parent_path().parent_path();
    const fs::path installed = prefix / "share/pathwarden/assets";
    return fs::is_directory(installed) ? installed : prefix.parent_path().parent_path() / "assets";
}

void Resources::AddFolder(fs::path folder) {
    s_library->folders.insert(s_library->folders.begin(), std::move(folder));
}

std::shared_ptr<Asset> Resources::Load(std::string_view path, Importer import) {
    try {
        // Other kinds of exception pass through to the caller. A missing file gives null without a
        // log entry.
        return LoadOrThrow(path, import);
    } catch (const AssetError& fault) {
        Log::Error("{}", fault.what());
        return nullptr;
    }
}

std::shared_ptr<Asset> Resources::LoadOrThrow(std::string_view path, Importer import) {
    Library& library = *s_library;
    const CacheKey key(path, reinterpret_cast<std::uintptr_t>(import));
    if (const auto cached = library.cache.find(key); cached != library.cache.end()) {
        return cached->second;
    }
    // If A's importer loads B and B's loads A, the second A finds its key here and throws instead
    // of recursing without end.
    if (!library.loading.insert(key).second) {
        throw AssetError(key.first + " refers to itself");
    }
    std::shared_ptr<Asset> asset;
    try {
        asset = import(key.first);
    } catch (...) {
        // Without this, a later attempt after a failure would be mistaken for a cycle.
        library.loading.erase(key);
        throw;
    }
    library.loading.erase(key);
    // A missing asset is not cached, so the next load looks for the file again. The path is set
    // after the import, so OnLoaded still sees it empty.
    if (asset) {
        asset->m_path = path;
        library.cache.emplace(key, asset);
    }
    return asset;
}

void Resources::Release(const Asset& asset) {
    std::erase_if(s_library->cache, [released = &asset](const auto& entry) { return entry.second.get() == released; });
}

// A count of 1 means that just the cache holds the asset. If A holds B and B sorts first, one pass
// drops A and the next drops B.
void Resources::ReleaseUnused() {
    // Letting one asset go may leave those that it held unused in turn.
    while (std::erase_if(s_library->cache, [](const auto& entry) { return entry.second.use_count() == 1; }) > 0) {
    }
}

std::optional<fs::path> Resources::Locate(std::string_view path, std::string_view extension) {
    if (!StaysInside(path)) {
        return std::nullopt;
    }
    for (const fs::path& folder : s_library->folders) {
        // The extension is appended, not replaced, so "door.left" becomes "door.left.json".
        fs::path file = folder / std::string(path).append(extension);
        if (std::error_code ignored; fs::is_regular_file(file, ignored)) {
            return file;
        }
    }
    return std::nullopt;
}

std::optional<std::string> Resources::Read(std::string_view path, std::string_view extension) {
    const std::optional<fs::path> file = Locate(path, extension);
    return file ? Files::Read(*file) : std::nullopt;
}

std::vector<std::string> Resources::List(std::string_view folder, std::string_view extension) {
    if (!StaysInside(folder)) {
        return {};
    }
    std::set<std::string> paths;
    for (const fs::path& root : s_library->folders) {
        std::error_code ignored;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root / folder, ignored)) {
            if (entry.path().extension() == extension) {
                // A file units/orc.json under a root becomes "units/orc". The set sorts the paths
                // and merges files that several folders share.
                paths.insert(entry.path().lexically_relative(root).replace_extension().generic_string());
            }
        }
    }
    return {paths.begin(), paths.end()};
}

} // namespace pw
