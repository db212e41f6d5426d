#pragma once

#include "base/json/Json.h"

namespace pw {

/// The signed part of a request.
struct RequestData {
    /// Stamped with the time.
    RequestData();

    JsonTable GenerateHashTable() const;
    /// None when an argument cannot be written as JSON.
    std::optional<std::string> GetJson() const;
    void FromHashtable(const JsonTable& table);

    JsonTable args;
    std::int64_t time;
    std::string uri;
    /// A raw body, which takes the place of args.
    std::string argsString;
};

} // namespace pw
