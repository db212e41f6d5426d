#pragma once

#include "base/Statics.h"
#include "base/json/Json.h"
#include "core/analytics/AnalyticParameterTypes.h"

#include <concepts>
#include <string>
#include <string_view>

namespace pw {

/// An analytics event: a name, and values by key. Each starts out with the time and the ids of player and session.
class BaseSchema {
public:
    /// The analytics manager keeps this up to date.
    static inline Static<std::string> s_gameSessionID;

    virtual ~BaseSchema() = default;

    const std::string& EventName() const { return m_eventName; }

    /// A number of any other type than the key's does not compile.
    template <class T>
    void SetDictValue(Parameter<T> key, std::same_as<T> auto value) {
        m_dataDict.Set(std::string(key.name), std::move(value));
    }

    void SetDictValue(Parameter<std::string> key, std::string_view text) {
        m_dataDict.Set(std::string(key.name), text);
    }

    template <class T>
    T GetDictValue(Parameter<T> key) const {
        return m_dataDict[key.name].Or(T());
    }

    /// The record as it is sent, stamped with the time of this call.
    JsonTable GetDataDictionary() const;
    JsonTable GetDataHastable() const { return GetDataDictionary(); }
    /// Empty when a number is not finite.
    std::string GetDataDictionaryAsJson() const;

protected:
    explicit BaseSchema(std::string eventName);
    BaseSchema(const BaseSchema&) = default;
    BaseSchema(BaseSchema&&) = default;
    BaseSchema& operator=(const BaseSchema&) = default;
    BaseSchema& operator=(BaseSchema&&) = default;

    void SetUnlessEmpty(Parameter<std::string> key, std::string_view text);
    virtual void ApplySpecialParams(JsonTable& record) const;

    std::string m_eventName;
    JsonTable m_dataDict;
};

/// An event that is sent as soon as it is added.
class ClosedSchema : public BaseSchema {
protected:
    using BaseSchema::BaseSchema;
};

} // namespace pw
