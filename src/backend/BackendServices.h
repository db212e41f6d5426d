#pragma once

#include "backend/Server.h"
#include "backend/player/ClientABTestSystem.h"
#include "backend/player/PlayerHandler.h"
#include "backend/requests/GDPRServer.h"
#include "core/facade/ServerAccess.h"

namespace pw {

class ServerInterface;

/// The back-end client as a whole. Constructing this starts it, asks for the player, and installs it as the server
/// access. The core services must be running.
class BackendServices : public Tracked, public ServerAccess {
public:
    /// The interface may be absent.
    explicit BackendServices(ServerInterface* serverInterface);

    Server& GetServer() { return m_server; }

    std::string AddRequest(const Request& request, const std::string& groupId, OnError error, OnAnswer finished,
                           OnAnswer cache, std::int64_t cacheTimeout, float responseTimeout) override;
    void FlushQueue() override { m_server.FlushQueue(); }
    void WriteOutCache() override { m_server.WriteOutCache(false); }

    std::string GetPlayerID() const override { return m_server.GetAuthPlayer().authPlayerId; }
    std::string GetInstallID() const override { return m_server.GetAuthPlayer().authInstallId; }
    std::string GetPlatformID() const override { return m_server.GetAuthPlayer().authGameEditionId; }
    bool GetIsLiveEnvironment() const override { return m_server.IsCurrentEnvironmentLive(); }
    std::optional<std::string> GetClientABGroupIDFromTestID(const std::string& testID) const override;
    void UpdateGDPRAgreed(const std::string& consentID, bool agreed, std::int64_t time) override;

private:
    ClientABTestSystem m_clientABTestSystem;
    Server m_server;
    PlayerHandler m_playerHandler;
    GDPRServer m_gdprServer;
};

} // namespace pw
