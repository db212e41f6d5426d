#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace pw {

/// Strings, integers and floats by key, held in memory until they are saved. Reading a key as another type than it was
/// written gives the default.
class KeyValueStore {
public:
    using Value = std::variant<std::string, int, float>;
    using Values = std::map<std::string, Value, std::less<>>;

    virtual ~KeyValueStore() = default;

    bool HasKey(std::string_view key) const { return m_values.contains(key); }
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0) const;
    const Values& All() const { return m_values; }
    /// What the copy kept from before the last save holds, for a reader that finds a value here damaged. Empty when
    /// there is no such copy.
    const Values& Earlier() const { return m_earlier; }

    void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }
    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetFloat(std::string_view key, float value) { Set(key, value); }
    void DeleteKey(std::string_view key);
    void DeleteAll();

    /// Makes every change so far last, and returns once it has. False when that failed; the next save then tries
    /// again.
    bool Save();
    /// Makes every change so far last, and returns before the slow part where the store can. A failure is reported as
    /// the store reports one, and the next save tries again; a later Save tells whether it then succeeded.
    void SaveInBackground();
    /// True when the last save that has finished did not last. Waits for nothing.
    bool IsFailing() const { return m_isFailing || IsBehind(); }
    /// Says that something read from the store was damaged, so that the copy from before must outlive the next save.
    void ReportDamage() { KeepEarlier(); }

protected:
    void Load(Values values, Values earlier = {});

private:
    virtual bool Write(const Values& values) = 0;
    /// Unless a store can write on a thread of its own, as Write.
    virtual void WriteInBackground(const Values& values) { m_isFailing = m_hasChanged = !Write(values); }
    /// True when the last write in the background failed and no newer one is on its way. Waits for nothing.
    virtual bool IsBehind() const { return false; }
    /// Returns once every write in the background is done.
    virtual void Settle() {}
    /// A store that keeps no copy from before ignores it.
    virtual void KeepEarlier() {}

    void Set(std::string_view key, Value value);

    Values m_values;
    Values m_earlier;
    bool m_hasChanged = false;
    bool m_isFailing = false;
};

} // namespace pw
