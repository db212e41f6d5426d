#pragma once

#include "base/Tracked.h"
#include "base/json/Json.h"

#include <memory>

namespace pw {

class ServerInterface;
struct ClientABTest;
struct ClientABTestScriptable;

/// Draws this install's group in each client-side A/B test, once, and remembers it.
class ClientABTestSystem : public Tracked {
public:
    struct Choice {
        /// None for a test without groups.
        std::optional<std::string> clientID;
        /// What the back-end calls the group: "A" for the first.
        std::string letter;
    };

    void Initialise(const ServerInterface* serverInterface);

    /// The letter drawn for each test that had no group yet, by test id. None when there was no such test.
    std::optional<JsonTable> AssignGroups() const;
    static Choice SelectGroupForTest(const ClientABTest& test);
    static std::optional<std::string> GetGroupIDFromTestID(const std::string& testID);

private:
    std::shared_ptr<ClientABTestScriptable> m_clientAB;
};

} // namespace pw
