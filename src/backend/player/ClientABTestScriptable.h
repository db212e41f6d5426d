#pragma once

#include "engine/resources/Asset.h"

#include <vector>

namespace pw {

struct ClientABTestGroup {
    static void Describe(Fields<ClientABTestGroup>& fields);

    std::string clientID;
    float weight = 0;
};

struct ClientABTest {
    static void Describe(Fields<ClientABTest>& fields);

    bool assignPlayers = true;
    /// The back-end's id for the test.
    std::string halvardID;
    std::vector<ClientABTestGroup> groups;
};

/// The A/B tests whose groups are drawn on the device.
struct ClientABTestScriptable : Asset {
    static void Describe(Fields<ClientABTestScriptable>& fields);

    std::vector<ClientABTest> clientABTests;
};

} // namespace pw
