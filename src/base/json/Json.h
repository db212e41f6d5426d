#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace pw {

class Json;
struct JsonEntry;

/// A JSON array. Mind the braces: `JsonList{list}` is a list that holds a list.
using JsonList = std::vector<Json>;

/// A JSON object, which keeps its keys in the order in which they were first set: `JsonTable{{"id", 7}, {"ok", true}}`.
class JsonTable {
public:
    JsonTable();
    JsonTable(std::initializer_list<JsonEntry> entries);
    JsonTable(const JsonTable&);
    JsonTable(JsonTable&&) noexcept;
    JsonTable& operator=(const JsonTable&);
    JsonTable& operator=(JsonTable&&) noexcept;
    ~JsonTable();

    const Json* Find(std::string_view key) const;
    Json* Find(std::string_view key);
    bool Contains(std::string_view key) const { return Find(key) != nullptr; }
    /// Null when the key is absent.
    const Json& operator[](std::string_view key) const;

    /// A key that is already there keeps its place.
    Json& Set(std::string key, Json value);
    bool Remove(std::string_view key);

    std::size_t size() const;
    bool empty() const { return size() == 0; }
    const JsonEntry* begin() const;
    const JsonEntry* end() const;

    /// The order of the keys plays no part.
    bool operator==(const JsonTable& other) const;

private:
    std::optional<std::size_t> IndexOf(std::string_view key) const;
    void ExtendIndex();

    std::vector<JsonEntry> m_entries;
    std::map<std::string, std::size_t, std::less<>> m_index; // empty while a scan is faster
};

/// A decoded JSON value. A number keeps its kind: decoding gives int, int64_t or float, and double is for encoding.
class Json {
public:
    using Variant =
        std::variant<std::nullptr_t, bool, int, std::int64_t, float, double, std::string, JsonList, JsonTable>;

    Json() = default;
    Json(std::nullptr_t) {}
    Json(std::same_as<bool> auto value) : m_value(value) {}
    Json(int value) : m_value(value) {}
    Json(std::int64_t value) : m_value(value) {}
    Json(float value) : m_value(value) {}
    Json(double value) : m_value(value) {}
    Json(std::string value) : m_value(std::move(value)) {}
    Json(std::string_view value) : m_value(std::string(value)) {}
    Json(const char* value) : m_value(std::string(value)) {}
    Json(JsonList value) : m_value(std::move(value)) {}
    Json(JsonTable value) : m_value(std::move(value)) {}

    template <class T>
    Json(const std::optional<T>& value) : Json(value ? Json(*value) : Json()) {}

    template <class T>
        requires(!std::same_as<T, Json>)
    Json(const std::vector<T>& values) : m_value(JsonList(values.begin(), values.end())) {}

    Json(const Json&);
    Json(Json&&) noexcept;
    Json& operator=(const Json&);
    Json& operator=(Json&&) noexcept;
    ~Json();

    bool IsNull() const { return Is<std::nullptr_t>(); }

    template <class T>
    bool Is() const {
        return std::holds_alternative<T>(m_value);
    }

    /// The value when it is of exactly this kind, else none.
    template <class T>
    const T* As() const {
        return std::get_if<T>(&m_value);
    }

    template <class T>
    T* As() {
        return std::get_if<T>(&m_value);
    }

    /// The value when it is of exactly this kind, else the fallback.
    template <class T>
    T Or(T fallback) const {
        return Is<T>() ? *As<T>() : fallback;
    }

    /// An integer of either width.
    std::optional<std::int64_t> Integer() const;
    /// A number of any kind.
    std::optional<double> Number() const;

    /// These read a value of another kind as empty, so that they chain: `answer["hits"]["order"].List()`.
    const std::string& Text() const;
    const JsonList& List() const;
    const JsonTable& Table() const;
    const Json& operator[](std::string_view key) const { return Table()[key]; }

    const Variant& Value() const { return m_value; }

    /// Numbers of different kinds differ.
    bool operator==(const Json& other) const;

private:
    Variant m_value;
};

struct JsonEntry {
    std::string key;
    Json value;
};

} // namespace pw
