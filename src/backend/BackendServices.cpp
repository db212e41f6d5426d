/*
 * Starts the parts of the back-end client in order of need, then passes requests, test groups and
 * consent on to them.
 */
#include "backend/BackendServices.h"

#include "backend/ServerInterface.h"
#include "core/Ruzevore.h"

namespace pw {

BackendServices::BackendServices(ServerInterface* serverInterface) {
    m_clientABTestSystem.Initialise(serverInterface);
    m_server.Initialise(serverInterface);
    m_server.TryInitialiseForceABSystem();
    // In forced test mode the player handler is not initialised, so no player is asked for here.
    if (!Server::IsForceABTestMode()) {
        m_playerHandler.Initialise(m_server, m_clientABTestSystem);
    }
    // Installed last, so that whoever reaches the back-end through Ruzevore finds the server
    // already initialised.
    Ruzevore::InitialiseServerRuzevore(*this);
}

std::string BackendServices::AddRequest(const Request& request, const std::string& groupId, OnError error,
                                        OnAnswer finished, OnAnswer cache, std::int64_t cacheTimeout,
                                        float responseTimeout) {
    return m_server.QueueRequest(request, groupId, std::move(error), std::move(finished), std::move(cache),
                                 cacheTimeout, responseTimeout);
}

std::optional<std::string> BackendServices::GetClientABGroupIDFromTestID(const std::string& testID) const {
    return ClientABTestSystem::GetGroupIDFromTestID(testID);
}

void BackendServices::UpdateGDPRAgreed(const std::string& consentID, bool agreed, std::int64_t time) {
    m_gdprServer.UpdateGDPRAgreed(consentID, agreed, time);
}

} // namespace pw
