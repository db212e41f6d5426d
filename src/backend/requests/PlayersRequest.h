#pragma once

#include "backend/Callbacks.h"
#include "backend/player/PlayerDocument.h"
#include "backend/requests/BaseOptions.h"

namespace pw {

class Server;

/// The requests about players. The two that run during start-up take the server, which the facade does not have yet.
namespace PlayersRequest {

struct UsersOptions : BaseOptions {
    void UpdateArgs(JsonTable& args) const override;

    std::vector<std::string> playerIDs;
};

/// Only what is not empty is sent.
struct UpdateOptions : BaseOptions {
    void UpdateArgs(JsonTable& args) const override;

    std::string countryCode;
    std::string facebookAuthCode;
    std::string facebookBusinessToken;
    std::string name;
    std::string facebookID;
    std::string notificationToken;
    std::string advertisingID;
    std::string vendorID;
    std::string adjustID;
};

struct UpdatePlayerAcquisitionDataOptions : BaseOptions {
    void UpdateArgs(JsonTable& args) const override;
    const std::string& GetPlayerID() const { return playerID; }

    std::string playerID;
    PlayerDocument::Acquisition acquisition;
};

struct FBAuthOptions : BaseOptions {
    JsonTable GeneratePayload() const;

    std::string authPlayer;
    std::string facebookID;
    std::string businessToken;
    std::string authToken;
    std::string installID;
    std::string locale;
    std::string gameID;
    std::string gameEditionID;
    std::string gameEditionVersion;
};

/// The hook gets the answer that created the player, ahead of the caller.
void SetNewUserCreatedServerCallback(AnswerCallback hook);
/// An answer that names no player reaches neither the hook nor the caller.
void CreateUser(Server& server, const std::string& locale, ErrorCallback error, AnswerCallback success,
                AnswerCallback cache, const std::optional<JsonTable>& abGroups);
void GetUsers(Server& server, const std::string& playerID, const UsersOptions& options, ErrorCallback error,
              AnswerCallback success, AnswerCallback cache = {});
void UpdateUser(const std::string& playerID, const UpdateOptions& options, ErrorCallback error, AnswerCallback success,
                AnswerCallback cache = {});
void UpdatePlayerAcquisitionData(const UpdatePlayerAcquisitionDataOptions& options, ErrorCallback error,
                                 AnswerCallback success);
void FacebookaAuthenticate(const FBAuthOptions& options, ErrorCallback error, AnswerCallback success,
                           AnswerCallback cache = {});

} // namespace PlayersRequest
} // namespace pw
