/*
 * Sorts an answer's resources into hits and helpers, whatever shape they come in. The ids in
 * "order" are taken first, then "helper_objects"; a table outside the standard shape gets a
 * further pass over its loose entries. AddHit and AddHelper do the parsing, and keep no document
 * for an entry that parses to nothing.
 */
#include "backend/cache/AnswerResources.h"

#include "base/Lists.h"
#include "settings/GameSettings.h"

namespace pw {
namespace {

constexpr std::string_view STANDARD_PROPERTIES[] = {"hits", "order", "helper_objects", "creation_key", "extra_data"};

/// In such resources, one entry may be named as a hit by "object_id", and any other counts as a helper.
bool IsNonStandard(const JsonTable& resources) {
    // Hits, order and helper_objects make three entries and pass as standard. Adding creation_key
    // makes four, so the extra pass runs, but it skips all of these names and adds nothing.
    return resources.size() > 3 || !resources.Contains("hits") || !resources.Contains("order");
}

} // namespace

AnswerResources::AnswerResources(const JsonTable& resources)
    : creationKey(resources["extra_data"]["creation_key"].Or(resources["creation_key"].Text())) {
    for (const Json& id : resources["order"].List()) {
        if (id.Is<std::string>()) {
            AddHit(id.Text(), resources["hits"][id.Text()]);
        }
    }
    for (const auto& [key, data] : resources["helper_objects"].Table()) {
        AddHelper(key, data);
    }
    if (!IsNonStandard(resources)) {
        return;
    }
    const std::string* namedHit = resources["object_id"].As<std::string>();
    if (namedHit) {
        AddHit(*namedHit, resources[*namedHit]);
    }
    for (const auto& [key, data] : resources) {
        if (!Lists::Contains(STANDARD_PROPERTIES, key) && !(namedHit && key == *namedHit)) {
            AddHelper(key, data);
        }
    }
}

void AnswerResources::AddHit(const std::string& id, const Json& data) {
    order.push_back(id);
    if (auto document = CachedDocument::Parse(data.Table())) {
        hits.push_back({id, std::move(document)});
    }
}

void AnswerResources::AddHelper(const std::string& key, const Json& data) {
    // The settings are known by their key alone, so their type and id are written into a copy
    // before parsing.
    if (key == GameSettings::OBJECT_ID && data.Is<JsonTable>()) {
        JsonTable settings = data.Table();
        settings.Set("object_type", GameSettings::OBJECT_TYPE);
        settings.Set("object_id", GameSettings::OBJECT_ID);
        helpers.push_back({key, CachedDocument::Parse(settings)});
    } else {
        helpers.push_back({key, CachedDocument::Parse(data.Table())});
    }
    if (!helpers.back().document) {
        helpers.pop_back();
    }
}

} // namespace pw
