#pragma once

#include "serverobjects/Group.h"
#include "serverobjects/ServerObjectBase.h"

#include <concepts>
#include <map>

namespace pw {

/// Turns a field into a JSON value, by the field's type. A number keeps its field's kind.
class FieldWriter {
public:
    explicit FieldWriter(bool onlyUploadableFields) : m_onlyUploadableFields(onlyUploadableFields) {}

    template <class T>
    Json Write(T& field) const {
        if constexpr (std::derived_from<T, ServerObjectBase>) {
            return field.GenerateHashTable(m_onlyUploadableFields);
        } else {
            return field;
        }
    }

    /// A missing group is null: an empty table would come back from the cache as a group full of zeros.
    template <class T>
    Json Write(Group<T>& field) const {
        return field ? Write(*field) : Json();
    }

    template <class T>
    Json Write(std::shared_ptr<T>& field) const {
        return field ? Write(*field) : JsonTable();
    }

    template <class T>
    Json Write(std::optional<T>& field) const {
        return field ? Write(*field) : Json();
    }

    static Json Write(std::vector<bool>& field) { return field; }

    template <class T>
    Json Write(std::vector<T>& field) const {
        JsonList list;
        list.reserve(field.size());
        for (T& element : field) {
            list.push_back(Write(element));
        }
        return list;
    }

    template <class T, class Order>
    Json Write(std::map<std::string, T, Order>& field) const {
        JsonTable table;
        for (auto& [key, entry] : field) {
            table.Set(key, Write(entry));
        }
        return table;
    }

private:
    bool m_onlyUploadableFields;
};

} // namespace pw
