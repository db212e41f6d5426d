#pragma once

#include "backend/player/PlayerServer.h"

namespace pw {

class ClientABTestSystem;
struct AdvertisingId;

/// Sees to it that this install has a player on the back-end, and keeps that player's advertising id and push token
/// up to date.
class PlayerHandler : public Tracked, private PlayerServer::IDelegate {
public:
    /// Starts to create the player, or to fetch the stored one.
    void Initialise(Server& server, ClientABTestSystem& abTests);

private:
    void HandlePlayer(std::shared_ptr<PlayerDocument> player, const ResponseObjectHandler& answer) override;
    void PlayerCreated(std::shared_ptr<PlayerDocument> player) override;

    void CreateOrGetPlayer(Server& server, ClientABTestSystem& abTests);
    void SetPlayer(std::shared_ptr<PlayerDocument> player);
    void HandleIDFAReceived();
    void GotAdvertisingIdentifier(const AdvertisingId& answer);
    void GotNotificationToken(const std::string& token);
    void UpdatePlayerSegments(const JsonTable& extraData);
    static void SendADIDEvent(const std::string& hash);

    PlayerServer m_playerServer{*this};
    std::shared_ptr<PlayerDocument> m_player;
    bool m_requestedAdvertisingIDThisBoot = false;
    std::vector<std::string> m_segmentIDs;
};

} // namespace pw
