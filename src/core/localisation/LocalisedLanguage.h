#pragma once

#include "base/json/Json.h"

#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace pw {

/// The texts of one localisation file. A key is the names of its groups and its own, joined by ".".
class LocalisedLanguage {
public:
    /// Throws a runtime_error that says what is wrong with the file.
    explicit LocalisedLanguage(std::string_view fileText);

    const std::string& ID() const { return m_id; }
    int Version() const { return m_version; }
    /// These give none for a key that names something else, or nothing.
    const std::string* FindString(std::string_view key) const;
    const std::vector<std::string>* FindArray(std::string_view key) const;
    /// Whether a text or a group at the top level has this name.
    bool HasTopLevel(std::string_view name) const { return m_topLevel.contains(name); }

private:
    void AddGroup(const JsonTable& group, const std::string& prefix);

    std::string m_id;
    int m_version = 0;
    std::map<std::string, std::string, std::less<>> m_strings;
    std::map<std::string, std::vector<std::string>, std::less<>> m_arrays;
    std::set<std::string, std::less<>> m_topLevel;
};

} // namespace pw
