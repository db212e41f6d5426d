/*
 * Builds the URL of a request, the signed table that goes with it, and the query string made from
 * that table. CreateAuthPayload changes the request: it stores the URL in the request data and
 * keeps the signature there for later sends. SerializePayload then turns the finished table into
 * text.
 */
#include "backend/queue/AuthPayload.h"

#include "backend/AuthDetails.h"
#include "base/encoding/Url.h"
#include "base/json/JsonCodec.h"
#include "base/text/Strings.h"
#include "core/utils/AppVersion.h"
#include "core/utils/Crypto.h"
#include "settings/GameSettings.h"

namespace pw::AuthPayload {
namespace {

/// Object ids come from the server, and must stay one step of the path.
std::string EscapeSegment(const std::string& id) {
    // The ids "." and ".." have a special meaning as path steps, so their dots are written out:
    // ".." becomes "%2E%2E".
    return id == "." || id == ".." ? Strings::Replace(id, ".", "%2E") : Url::Escape(id);
}

} // namespace

std::string CreateAuthURLPrefix(const std::string& baseURI, const Request& request) {
    std::string url = baseURI + request.endpoint;
    for (const std::string& segment : {EscapeSegment(request.uriObject), request.action}) {
        // Empty parts add no slash. Endpoint "players" with object "p1" and no action gives
        // "players/p1" after the base.
        if (!segment.empty()) {
            url += '/' + segment;
        }
    }
    return url;
}

std::optional<JsonTable> CreateAuthPayload(Request& request, const std::string& url, const AuthDetails& auth) {
    // The URL is the one part of the signed text that can change between sends.
    if (std::exchange(request.requestData.uri, url) != url) {
        // An empty hash makes the step below sign again, now over the new URL.
        request.requestHash.clear();
    }
    // The text is made after the URL is stored, because the URL is part of what is signed.
    const std::optional<std::string> data = request.requestData.GetJson();
    if (!data) {
        return std::nullopt;
    }
    // A resend to the same URL keeps its hash. Without a key the request goes out unsigned, and
    // can be signed at a later send.
    if (request.requestHash.empty() && !auth.authCreationKey.empty()) {
        request.requestHash = Crypto::GetHMAC(auth.authCreationKey, *data);
    }

    // The request data goes in as the very text that was hashed. Encoding it anew could change the
    // text and make the hash wrong.
    JsonTable payload{
        {"install_id", auth.authInstallId},
        {"game_id", GameSettings::GAME_ID},
        {"game_edition_id", auth.authGameEditionId},
        {"game_edition_version", AppVersion::GetApplicationVersion()},
        {"auth_resource_variant", auth.authResourceVariant},
        {"utc_offset", request.utcOffset},
        {"request_data", *data},
    };
    if (!request.requestHash.empty()) {
        payload.Set("request_data_hash", request.requestHash);
    }
    if (!auth.authPlayerId.empty()) {
        payload.Set("auth_player_id", auth.authPlayerId);
    }
    for (const auto& [key, value] : request.unAuthPayload) {
        payload.Set(key, value);
    }
    return payload;
}

std::string SerializePayload(const JsonTable& payload) {
    std::string query;
    for (const auto& [key, value] : payload) {
        // Text is used as it is, since encoding would put quotes around it. Other values are
        // written as JSON, so true becomes "true".
        const std::string text = value.Is<std::string>() ? value.Text() : JSON::JsonEncode(value).value_or("null");
        query += (query.empty() ? "" : "&") + Url::EscapeForm(key) + '=' + Url::EscapeForm(text);
    }
    return query;
}

} // namespace pw::AuthPayload
