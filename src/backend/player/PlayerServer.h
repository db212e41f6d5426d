/*
 * Declares the client through which the player's record is created, fetched and changed, and the
 * interface that hears the outcome. Calls return nothing themselves: results arrive later through
 * the delegate, with a new player kept apart from a fetched or updated one.
 */
#pragma once

#include "backend/requests/BaseServer.h"
#include "backend/requests/PlayersRequest.h"

namespace pw {

/// Creates, fetches and updates the player's record.
class PlayerServer : public BaseServer {
public:
    /// The player is null when the answer holds none.
    class IDelegate {
    public:
        virtual ~IDelegate() = default;
        // Runs after updates too, so an implementation must bear being called many times.
        virtual void HandlePlayer(std::shared_ptr<PlayerDocument> player, const ResponseObjectHandler& answer) = 0;
        virtual void PlayerCreated(std::shared_ptr<PlayerDocument> player) = 0;
        // Does nothing by default, so a delegate that does not override it lets failures pass.
        virtual void Error() {}
    };

    /// The delegate owns this client.
    explicit PlayerServer(IDelegate& delegate) : BaseServer("PlayerServer"), m_delegate(delegate) {}

    void CreatePlayer(Server& server, const std::optional<JsonTable>& abGroups);
    void GetPlayer(Server& server, const std::string& playerID);

    void UpdatePlayerAdvertisingID(const std::string& playerID, const std::string& hash);
    void UpdatePlayerNotificationToken(const std::string& playerID, const std::string& token);
    void UpdatePlayer(const std::string& playerID, const std::string& countryCode);
    void UpdatePlayerVendorID(const std::string& playerID, const std::string& vendorID);
    // Unlike the other updates, this one never calls the delegate.
    void UpdateAcquisition(const std::string& playerID, const PlayerDocument::Acquisition& acquisition);

private:
    void UpdateField(const std::string& playerID, std::string PlayersRequest::UpdateOptions::* field,
                     const std::string& value);
    void NewPlayerSuccess(const ResponseObjectHandler* answer);
    void NewPlayerError(const JsonTable& error);
    /// These two also end an update.
    void GetPlayerSuccess(const ResponseObjectHandler* answer);
    void GetPlayerError() { m_delegate.Error(); }

    // The constructor only binds this reference and calls nothing on it, so an owner can pass
    // *this while it is still being constructed.
    IDelegate& m_delegate;
};

} // namespace pw
