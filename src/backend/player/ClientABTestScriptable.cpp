/*
 * Names the fields of the A/B test asset, from its list of tests down to the groups in a test.
 */
#include "backend/player/ClientABTestScriptable.h"

#include "engine/fields/Fields.h"

namespace pw {

PW_REGISTER(ClientABTestScriptable);

void ClientABTestGroup::Describe(Fields<ClientABTestGroup>& fields) {
    fields.Add("clientID", &ClientABTestGroup::clientID);
    // Weights are relative: SelectGroupForTest draws between 0 and their sum, so 1 and 3 give 25%
    // and 75%.
    fields.Add("weight", &ClientABTestGroup::weight);
}

void ClientABTest::Describe(Fields<ClientABTest>& fields) {
    fields.Add("assignPlayers", &ClientABTest::assignPlayers);
    fields.Add("halvardID", &ClientABTest::halvardID);
    fields.Add("groups", &ClientABTest::groups);
}

void ClientABTestScriptable::Describe(Fields<ClientABTestScriptable>& fields) {
    fields.Add("clientABTests", &ClientABTestScriptable::clientABTests);
}

} // namespace pw
