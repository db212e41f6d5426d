#pragma once

#include "serverobjects/Group.h"
#include "serverobjects/MappingError.h"
#include "serverobjects/ServerObjectBase.h"

#include <concepts>
#include <map>

namespace pw {

/// Fills a field from a JSON value, by the field's type. Each Read says whether it stored anything: a value of the
/// wrong kind is ignored, while a malformed one throws MappingError.
class FieldReader {
public:
    explicit FieldReader(bool initEmptyArrays) : m_initEmptyArrays(initEmptyArrays) {}

    static bool Read(bool& field, const Json& value);
    static bool Read(int& field, const Json& value);
    static bool Read(std::int64_t& field, const Json& value);
    static bool Read(float& field, const Json& value);
    static bool Read(std::string& field, const Json& value);
    static bool Read(JsonTable& field, const Json& value);
    static bool Read(ServerObjectBase& field, const Json& value);

    template <class T>
    static bool Read(Group<T>& field, const Json& value) {
        return Read(field.Ensure(), value);
    }

    template <class T>
    static bool Read(std::shared_ptr<T>& field, const Json& value) {
        if (!field) {
            field = std::make_shared<T>();
        }
        return Read(*field, value);
    }

    template <class T>
    bool Read(std::optional<T>& field, const Json& value) const {
        if (field) {
            return Read(*field, value);
        }
        if (T fresh{}; Read(fresh, value)) {
            field = std::move(fresh);
        }
        return field.has_value();
    }

    /// An array is replaced whole, though not by an empty one unless that was asked for.
    template <class T>
    bool Read(std::vector<T>& field, const Json& value) const {
        if (value.List().empty() && !m_initEmptyArrays) {
            return false;
        }
        std::vector<T> elements;
        elements.reserve(value.List().size());
        for (const Json& element : value.List()) {
            elements.push_back(ReadElement<T>(element));
        }
        field = std::move(elements);
        return true;
    }

    /// A dictionary is merged entry by entry.
    template <class T, class Order>
    static bool Read(std::map<std::string, T, Order>& field, const Json& value) {
        for (const auto& [key, entry] : value.Table()) {
            CheckIsObject<T>(entry);
            const auto [slot, isNew] = field.try_emplace(key);
            if (!FieldReader(true).Read(slot->second, entry) && isNew) {
                field.erase(slot);
            }
        }
        return true;
    }

private:
    template <class T>
    static constexpr bool IS_OBJECT =
        std::derived_from<T, ServerObjectBase> || requires(T holder) { holder->GetObjectID(); };

    template <class T>
    static constexpr bool IS_ARRAY =
        requires(T array) { array.emplace_back(); } || requires(T array) { array->emplace_back(); };

    template <class T>
    static void CheckIsObject(const Json& value) {
        if (IS_OBJECT<T> && !value.Is<JsonTable>()) {
            throw MappingError("an entry is not an object");
        }
    }

    template <class T>
    T ReadElement(const Json& value) const {
        CheckIsObject<T>(value);
        // An inner array that was left null is written as null, so it must read back.
        if (value.IsNull() && !IS_ARRAY<T>) {
            throw MappingError("an element is null");
        }
        T element{};
        if (!value.IsNull()) {
            Read(element, value);
        }
        return element;
    }

    bool m_initEmptyArrays;
};

} // namespace pw
