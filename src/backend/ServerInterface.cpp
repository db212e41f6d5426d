/*
 * Registers the component and ties its three members to the field names that the data filling them
 * must use; a rename here breaks that match.
 */
#include "backend/ServerInterface.h"

#include "backend/player/ClientABTestScriptable.h"
#include "engine/fields/Fields.h"
#include "engine/resources/Template.h"

namespace pw {

PW_REGISTER(ServerInterface);

void ServerInterface::Describe(Fields<ServerInterface>& fields) {
    fields.Add("forceUpgradePopUp", &ServerInterface::m_forceUpgradePopUp);
    fields.Add("forceABSystemPrefab", &ServerInterface::m_forceABSystemPrefab);
    fields.Add("clientAB", &ServerInterface::m_clientAB);
}

} // namespace pw
