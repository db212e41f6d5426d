/*
 * Updates cached documents from the difference files packaged with the game. VersionsAfter picks
 * the listed versions that are newer than a given one; Apply merges the file of a single version,
 * so a caller goes through the list itself.
 */
#include "backend/cache/CacheDifferences.h"

#include "backend/cache/ServerCache.h"
#include "base/Log.h"
#include "base/ParseNumber.h"
#include "base/text/Strings.h"
#include "engine/resources/Resources.h"
#include "serverobjects/MappingError.h"

namespace pw::CacheDifferences {
namespace {

// Makes versions compare by number: "1.10" gives {1, 10}, which is above {1, 9}, though as text it
// would sort below "1.9". A part that is no number counts as 0.
std::vector<int> VersionNumbers(std::string_view version) {
    std::vector<int> numbers;
    for (const std::string& part : Strings::Split(version, '.')) {
        numbers.push_back(ParseNumber<int>(part).value_or(0));
    }
    return numbers;
}

void ApplyToDocument(const std::string& id, const JsonTable& data, ServerCache& cache) {
    // A document already in the cache is updated in place; an unknown id is added only if its data
    // parses to a document.
    if (const auto cached = cache.GetObject(id)) {
        cached->ParseResponse(data);
    } else if (const auto added = CachedDocument::Parse(data)) {
        added->SetWriteToDisk(true);
        cache.SetObject(id, added);
    }
}

} // namespace

std::vector<std::string> VersionsAfter(const std::string& version) {
    std::vector<std::string> later;
    for (const std::string& line :
         Strings::Split(Resources::Read("Configs/Diffs/DiffVersions", ".txt").value_or(""), '\n')) {
        if (const std::string_view listed = Strings::Trim(line); VersionNumbers(listed) > VersionNumbers(version)) {
            later.emplace_back(listed);
        }
    }
    return later;
}

void Apply(const std::string& version, ServerCache& cache) {
    const std::string path = "Configs/Diffs/" + version;
    const Json difference = CacheFiles::ReadPackagedJson(path);
    for (const auto& [id, data] : difference["cached_objects"].Table()) {
        // Caught inside the loop, so one malformed document does not keep the rest from being
        // applied.
        try {
            ApplyToDocument(id, data.Table(), cache);
        } catch (const MappingError& fault) {
            Log::Error("{}: {}: {}", path, id, fault.what());
        }
    }
}

} // namespace pw::CacheDifferences
