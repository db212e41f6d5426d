/*
 * Turns the player operations into PlayersRequest calls and passes their outcomes to the delegate.
 * Creation has its own pair of callbacks, which end in PlayerCreated or in a crash report followed
 * by Error. Fetches and single-field updates share the other pair, so an update that succeeds
 * reaches the delegate as HandlePlayer, just like a fetch. Only the upload of acquisition data
 * ends without telling the delegate.
 */
#include "backend/player/PlayerServer.h"

#include "backend/cache/ResponseObjectHandler.h"
#include "core/Ruzevore.h"
#include "platform/Platform.h"
#include "platform/services/CrashReporter.h"

namespace pw {
namespace {
// Reported when the error table holds no usable code.
constexpr int UNKNOWN_ERROR_CODE = -2;
}

using PlayersRequest::UpdateOptions;

void PlayerServer::CreatePlayer(Server& server, const std::optional<JsonTable>& abGroups) {
    // Groups are optional: none are passed on when AssignGroups drew no letters.
    PlayersRequest::CreateUser(server, Ruzevore::Core()->DeviceGetLanguageCode(), {this, &PlayerServer::NewPlayerError},
                               {this, &PlayerServer::NewPlayerSuccess}, {}, abGroups);
}

void PlayerServer::GetPlayer(Server& server, const std::string& playerID) {
    PlayersRequest::UsersOptions options;
    options.requestGroupId = GetRequestGroup();
    options.playerIDs = {playerID};
    PlayersRequest::GetUsers(server, playerID, options, {this, &PlayerServer::GetPlayerError},
                             {this, &PlayerServer::GetPlayerSuccess});
}

void PlayerServer::UpdatePlayerAdvertisingID(const std::string& playerID, const std::string& hash) {
    UpdateField(playerID, &UpdateOptions::advertisingID, hash);
}

void PlayerServer::UpdatePlayerNotificationToken(const std::string& playerID, const std::string& token) {
    UpdateField(playerID, &UpdateOptions::notificationToken, token);
}

void PlayerServer::UpdatePlayer(const std::string& playerID, const std::string& countryCode) {
    UpdateField(playerID, &UpdateOptions::countryCode, countryCode);
}

void PlayerServer::UpdatePlayerVendorID(const std::string& playerID, const std::string& vendorID) {
    UpdateField(playerID, &UpdateOptions::vendorID, vendorID);
}

void PlayerServer::UpdateAcquisition(const std::string& playerID, const PlayerDocument::Acquisition& acquisition) {
    PlayersRequest::UpdatePlayerAcquisitionDataOptions options;
    options.requestGroupId = GetRequestGroup();
    options.playerID = playerID;
    options.acquisition = acquisition;
    // Both callbacks are left empty, so neither success nor failure of this upload is announced.
    PlayersRequest::UpdatePlayerAcquisitionData(options, {}, {});
}

// The pointer to member picks which option to fill. UpdatePlayer("p1", "SE"), for example, sets
// options.countryCode to "SE" and leaves the other update fields at their defaults.
void PlayerServer::UpdateField(const std::string& playerID, std::string UpdateOptions::* field,
                               const std::string& value) {
    UpdateOptions options;
    options.requestGroupId = GetRequestGroup();
    options.*field = value;
    // Success hands the delegate the record from the answer, which lets PlayerHandler replace its
    // copy and compare later values with the new one.
    PlayersRequest::UpdateUser(playerID, options, {this, &PlayerServer::GetPlayerError},
                               {this, &PlayerServer::GetPlayerSuccess});
}

void PlayerServer::NewPlayerSuccess(const ResponseObjectHandler* answer) {
    m_delegate.PlayerCreated(answer->GetHitFromIndex<PlayerDocument>(0));
}

void PlayerServer::NewPlayerError(const JsonTable& error) {
    CrashReporter& reporter = Platform::Get().crashReporter;
    // The line is added before the report is made, so that the code and status are on record by
    // then. An error without them is logged as code -2 and status "none".
    reporter.AddLine(fmt::format("NewPlayerError code: {}, status: {}", error["code"].Or(UNKNOWN_ERROR_CODE),
                                 error["status"].Or<std::string>("none")));
    reporter.ReportNonFatal("NewPlayerError");
    // The delegate is told last, after the failure has been reported.
    m_delegate.Error();
}

void PlayerServer::GetPlayerSuccess(const ResponseObjectHandler* answer) {
    // A fetch names one id and an update changes one player, so the first hit is the record. The
    // whole answer goes along because the delegate also reads the consent record from it.
    m_delegate.HandlePlayer(answer->GetHitFromIndex<PlayerDocument>(0), *answer);
}

} // namespace pw
