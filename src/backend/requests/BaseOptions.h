#pragma once

#include "base/json/Json.h"

namespace pw {

/// The options that every query has. A subclass writes its own arguments after these.
struct BaseOptions {
    virtual ~BaseOptions() = default;
    virtual void UpdateArgs(JsonTable& args) const;

    int limit = 1000;
    /// These two are sent unless they are negative.
    int hitsSize = -1;
    int orderSize = -1;
    std::string sortBy = "new";
    std::string filterBy;
    std::string queryText;
    int cacheTimeOut = 0; // milliseconds
    std::string requestGroupId;

protected:
    static void SetUnlessEmpty(JsonTable& args, const char* key, const std::string& text);
};

} // namespace pw
