/*
 * Keeps typed values in a map and tracks whether they still need writing. Set and the deletions
 * raise m_hasChanged only for a real change, and the two saves pass the whole map to the store's
 * own write methods.
 */
#include "platform/KeyValueStore.h"

namespace pw {
namespace {

template <class T>
T StoredOr(const KeyValueStore::Values& values, std::string_view key, T defaultValue) {
    const auto entry = values.find(key);
    // There is no conversion: an int 3 read as a float gives the default.
    const T* stored = entry == values.end() ? nullptr : std::get_if<T>(&entry->second);
    return stored ? *stored : defaultValue;
}

} // namespace

std::string KeyValueStore::GetString(std::string_view key, std::string_view defaultValue) const {
    return StoredOr(m_values, key, std::string(defaultValue));
}

int KeyValueStore::GetInt(std::string_view key, int defaultValue) const {
    return StoredOr(m_values, key, defaultValue);
}

float KeyValueStore::GetFloat(std::string_view key, float defaultValue) const {
    return StoredOr(m_values, key, defaultValue);
}

void KeyValueStore::DeleteKey(std::string_view key) {
    m_hasChanged |= m_values.erase(std::string(key)) > 0;
}

void KeyValueStore::DeleteAll() {
    m_hasChanged |= !m_values.empty();
    m_values.clear();
}

bool KeyValueStore::Save() {
    // A write on its way would otherwise land after this one.
    Settle();
    if (m_hasChanged || IsBehind()) {
        // A failed write leaves the flag up, which makes the next save try again.
        m_hasChanged = !Write(m_values);
        m_isFailing = m_hasChanged;
    }
    return !m_hasChanged;
}

void KeyValueStore::SaveInBackground() {
    if (m_hasChanged || IsBehind()) {
        // Cleared before the write, because the default WriteInBackground raises both flags itself
        // on failure, and clearing them afterwards would lose that.
        m_hasChanged = false;
        m_isFailing = false;
        WriteInBackground(m_values);
    }
}

void KeyValueStore::Load(Values values, Values earlier) {
    m_values = std::move(values);
    m_earlier = std::move(earlier);
    m_hasChanged = false;
}

void KeyValueStore::Set(std::string_view key, Value value) {
    const auto entry = m_values.find(key);
    // The type counts too: a float 1 over an int 1 is a change.
    if (entry == m_values.end() || entry->second != value) {
        m_values.insert_or_assign(std::string(key), std::move(value));
        m_hasChanged = true;
    }
}

} // namespace pw
