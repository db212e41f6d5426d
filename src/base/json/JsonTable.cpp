/*
 * Keeps entries in the order they were added, each key once, and finds them by key. Small tables
 * are scanned; larger ones also use m_index, which maps a key to its position in m_entries. The
 * index is either empty or covers every entry, and both Set and Remove call ExtendIndex to keep it
 * so.
 */
#include "base/json/Json.h"

#include <algorithm>
#include <utility>

namespace pw {
namespace {

/// Past this size a table is indexed, so that no input takes quadratic time to decode.
constexpr std::size_t LONGEST_SCAN = 32;

} // namespace

JsonTable::JsonTable() = default;
JsonTable::JsonTable(const JsonTable&) = default;
JsonTable::JsonTable(JsonTable&&) noexcept = default;
JsonTable& JsonTable::operator=(const JsonTable&) = default;
JsonTable& JsonTable::operator=(JsonTable&&) noexcept = default;
JsonTable::~JsonTable() = default;

JsonTable::JsonTable(std::initializer_list<JsonEntry> entries) {
    for (const auto& [key, value] : entries) {
        // When a key is repeated the last value wins, but it stays at the place of the first.
        Set(key, value);
    }
}

const Json* JsonTable::Find(std::string_view key) const {
    const std::optional<std::size_t> index = IndexOf(key);
    return index ? &m_entries[*index].value : nullptr;
}

Json* JsonTable::Find(std::string_view key) {
    return const_cast<Json*>(std::as_const(*this).Find(key));
}

const Json& JsonTable::operator[](std::string_view key) const {
    // One shared value stands in for every missing key. Nothing is inserted, so use Find to tell a
    // missing key from a stored null.
    static const Json ABSENT;
    const Json* value = Find(key);
    return value ? *value : ABSENT;
}

Json& JsonTable::Set(std::string key, Json value) {
    if (Json* existing = Find(key)) {
        return *existing = std::move(value);
    }
    m_entries.push_back({std::move(key), std::move(value)});
    ExtendIndex();
    return m_entries.back().value;
}

bool JsonTable::Remove(std::string_view key) {
    const std::optional<std::size_t> index = IndexOf(key);
    if (index) {
        m_entries.erase(m_entries.begin() + static_cast<std::ptrdiff_t>(*index));
        // Every entry after the erased one has moved down by one, so the old positions are void.
        // The index is rebuilt from the start, or stays empty if 32 entries or fewer remain.
        m_index.clear();
        ExtendIndex();
    }
    return index.has_value();
}

std::size_t JsonTable::size() const {
    return m_entries.size();
}

const JsonEntry* JsonTable::begin() const {
    return m_entries.data();
}

const JsonEntry* JsonTable::end() const {
    return begin() + size();
}

bool JsonTable::operator==(const JsonTable& other) const {
    // Order does not matter. Keys are unique and the sizes agree, so looking from one side is
    // enough.
    return size() == other.size() && std::ranges::all_of(m_entries, [&](const JsonEntry& entry) {
               const Json* value = other.Find(entry.key);
               return value && *value == entry.value;
           });
}

std::optional<std::size_t> JsonTable::IndexOf(std::string_view key) const {
    if (!m_index.empty()) {
        const auto found = m_index.find(key);
        return found != m_index.end() ? std::optional(found->second) : std::nullopt;
    }
    const auto found = std::ranges::find(m_entries, key, &JsonEntry::key);
    return found != m_entries.end() ? std::optional<std::size_t>(found - m_entries.begin()) : std::nullopt;
}

void JsonTable::ExtendIndex() {
    if (size() > LONGEST_SCAN) {
        // The index size is also the first position not yet indexed, which holds because keys are
        // unique. The 33rd entry brings in all 33; each later one adds only itself.
        for (std::size_t index = m_index.size(); index < size(); ++index) {
            m_index.emplace(m_entries[index].key, index);
        }
    }
}

} // namespace pw
