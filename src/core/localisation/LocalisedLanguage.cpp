/*
 * Flattens a localisation file's nested JSON into maps from dotted keys to texts and arrays. The
 * constructor checks the three required fields before it reads them, then AddGroup walks the
 * groups recursively. The Find methods return pointers into those maps, valid while the language
 * lives.
 */
#include "core/localisation/LocalisedLanguage.h"

#include "base/json/JsonCodec.h"

#include <algorithm>
#include <stdexcept>

namespace pw {

LocalisedLanguage::LocalisedLanguage(std::string_view fileText) {
    const Json file = JSON::JsonDecode(fileText);
    if (!file["text"].Is<JsonTable>() || !file["version"].Is<int>() || !file["locale"].Is<std::string>()) {
        throw std::runtime_error(R"(expected an object with "locale", "version" and "text")");
    }
    m_id = file["locale"].Text();
    m_version = file["version"].Or(0);
    AddGroup(file["text"].Table(), "");
}

// The prefix carries the path so far: "play" inside "menu" is stored as "menu.play".
void LocalisedLanguage::AddGroup(const JsonTable& group, const std::string& prefix) {
    for (const auto& [name, value] : group) {
        const std::string key = prefix + name;
        if (const JsonList* list = value.As<JsonList>()) {
            // Indexing creates the entry even for an empty list, so FindArray then returns an
            // empty array, not null.
            std::ranges::transform(*list, std::back_inserter(m_arrays[key]), &Json::Text);
            // Skips the m_topLevel step, so ContainsKey is false for arrays.
            continue;
        }
        if (value.Is<JsonTable>()) {
            AddGroup(value.Table(), key + ".");
        } else if (value.Is<std::string>()) {
            m_strings[key] = value.Text();
        }
        if (prefix.empty()) {
            m_topLevel.insert(name);
        }
    }
}

const std::string* LocalisedLanguage::FindString(std::string_view key) const {
    const auto entry = m_strings.find(key);
    return entry == m_strings.end() ? nullptr : &entry->second;
}

const std::vector<std::string>* LocalisedLanguage::FindArray(std::string_view key) const {
    const auto entry = m_arrays.find(key);
    return entry == m_arrays.end() ? nullptr : &entry->second;
}

} // namespace pw
