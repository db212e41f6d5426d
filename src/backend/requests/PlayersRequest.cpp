#include "backend/requests/PlayersRequest.h"

#include "backend/Server.h"
#include "backend/requests/SendRequest.h"
#include "base/Statics.h"
#include "core/utils/VendorID.h"

namespace pw::PlayersRequest {
namespace {

constexpr const char* ENDPOINT = "users";

Static<AnswerCallback> s_newUserCreatedServerCallback;

} // namespace

void UsersOptions::UpdateArgs(JsonTable& args) const {
    BaseOptions::UpdateArgs(args);
    args.Set("player_ids", playerIDs);
}

void UpdateOptions::UpdateArgs(JsonTable& args) const {
    BaseOptions::UpdateArgs(args);
    SetUnlessEmpty(args, "country", countryCode);
    SetUnlessEmpty(args, "facebook_auth_code", facebookAuthCode);
    SetUnlessEmpty(args, "facebook_id", facebookID);
    SetUnlessEmpty(args, "facebook_business_token", facebookBusinessToken);
    SetUnlessEmpty(args, "name", name);
    SetUnlessEmpty(args, "push_notification_token", notificationToken);
    SetUnlessEmpty(args, "advertising_id", advertisingID);
    SetUnlessEmpty(args, "vendor_id", vendorID);
    SetUnlessEmpty(args, "adjust_id", adjustID);
}

void UpdatePlayerAcquisitionDataOptions::UpdateArgs(JsonTable& args) const {
    BaseOptions::UpdateArgs(args);
    args.Set("acquisition", PlayerDocument::Acquisition(acquisition).GenerateHashTable());
}

JsonTable FBAuthOptions::GeneratePayload() const {
    return {
        {"auth_player_id", authPlayer},
        {"facebook_id", facebookID},
        {"facebook_business_token", businessToken},
        {"facebook_auth_code", authToken},
        {"install_id", installID},
        {"locale", locale},
        {"game_id", gameID},
        {"game_edition_id", gameEditionID},
        {"game_edition_version", gameEditionVersion},
    };
}

void SetNewUserCreatedServerCallback(AnswerCallback hook) {
    *s_newUserCreatedServerCallback = std::move(hook);
}

void CreateUser(Server& server, const std::string& locale, ErrorCallback error, AnswerCallback success,
                AnswerCallback cache, const std::optional<JsonTable>& abGroups) {
    Request request{
        .method = "POST", .endpoint = ENDPOINT, .forceDoRequest = true, .unAuthPayload = {{"locale", locale}}};
    if (abGroups) {
        request.unAuthPayload.Set("client_ab_groups", *abGroups);
    }
    request.unAuthPayload.Set("vendor_id", VendorID::Get());

    const auto created = [success = std::move(success)](const ResponseObjectHandler* answer) {
        if (!answer->GetObjectId().empty()) {
            (*s_newUserCreatedServerCallback)(answer);
            success(answer);
        }
    };
    server.QueueRequest(std::move(request), "", std::move(error), created, std::move(cache));
}

void GetUsers(Server& server, const std::string& playerID, const UsersOptions& options, ErrorCallback error,
              AnswerCallback success, AnswerCallback cache) {
    Request request{.endpoint = ENDPOINT, .uriObject = playerID, .ignoreFrozenRequestsFlag = true};
    options.UpdateArgs(request.requestData.args);
    server.QueueRequest(std::move(request), options.requestGroupId, std::move(error), std::move(success),
                        std::move(cache), options.cacheTimeOut);
}

void UpdateUser(const std::string& playerID, const UpdateOptions& options, ErrorCallback error, AnswerCallback success,
                AnswerCallback cache) {
    SendRequest({.method = "PUT", .endpoint = ENDPOINT, .uriObject = playerID}, options, std::move(error),
                std::move(success), std::move(cache));
}

void UpdatePlayerAcquisitionData(const UpdatePlayerAcquisitionDataOptions& options, ErrorCallback error,
                                 AnswerCallback success) {
    SendRequest({.method = "PUT", .endpoint = ENDPOINT, .uriObject = options.GetPlayerID()}, options, std::move(error),
                std::move(success));
}

void FacebookaAuthenticate(const FBAuthOptions& options, ErrorCallback error, AnswerCallback success,
                           AnswerCallback cache) {
    SendRequest({.method = "POST",
                 .endpoint = ENDPOINT,
                 .action = "facebook-authenticate",
                 .unAuthPayload = options.GeneratePayload()},
                options, std::move(error), std::move(success), std::move(cache));
}

} // namespace pw::PlayersRequest
