#pragma once

#include "support/backend/TestBackend.h"

#include <map>
#include <optional>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace pw {

/// What the test back-end knows and how it answers, apart from HTTP.
struct BackendRules {
    using Document = nlohmann::ordered_json;

    static std::string Sign(const std::string& key, const std::string& text);

    /// Gives the request's arguments. Throws unless the payload is whole, and rightly signed for that URL.
    Document Authenticate(const Document& payload, const std::string& url, bool createsPlayer) const;
    /// The inner envelope. The path is decoded.
    Document Answer(const std::string& method, const std::string& path, const Document& payload, const Document& args);

    std::map<std::string, Document> resourcesByPath;
    Document extraData;
    std::optional<std::int64_t> time;
    std::string nextPlayerId;
    std::map<std::string, Document> players;
    std::map<std::string, Document> consents;
    std::map<std::string, std::string> keys;
    std::map<std::string, EconomyLedger> ledgers;
    /// Later than any packaged document, and long before any test's clock.
    std::int64_t lastStamp = 1'600'000'000'000;

private:
    std::optional<Document> Resources(const std::string& method, const std::string& path, const Document& payload,
                                      const Document& args);
    Document CreatePlayer(const Document& payload);
    Document ApplyJournal(const std::string& id, const Document& args);
    /// The player's "bank" or "base_inventory".
    Document Holdings(const std::string& id, const std::string& type);
    Document PlayerResources(const std::string& id) const;
    Document Stamped(const std::string& id, const std::string& type, Document fields);
};

} // namespace pw
