#pragma once

#include "serverobjects/ServerObjectDocument.h"

#include <map>
#include <string>

namespace pw {

/// A query over the cached documents.
struct CacheSearchCriteria {
    /// Finds the documents of class T and its subclasses.
    template <std::derived_from<ServerObjectDocument> T>
    static CacheSearchCriteria Of() {
        return {
            .type = [](const ServerObjectDocument& document) { return dynamic_cast<const T*>(&document) != nullptr; }};
    }

    bool Matches(ServerObjectDocument& document) const;

    /// Whether a document is of the wanted class.
    bool (*type)(const ServerObjectDocument&) = nullptr;
    /// The text that each of these keys must hold.
    std::map<std::string, std::string> fieldData;
    /// Also merges the matches into an answer from the network.
    bool includeInServerResponse = false;
};

} // namespace pw
