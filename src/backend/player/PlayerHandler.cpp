/*
 * Fetches the player's record at start-up, or has one created, then compares what the device
 * reports with it and uploads the differences. Initialise subscribes to the events and sends the
 * first request through PlayerServer, whose answers come back through HandlePlayer or
 * PlayerCreated. Both store the record in m_player, which the handlers for the push token and the
 * advertising id consult before they upload.
 */
#include "backend/player/PlayerHandler.h"

#include "backend/Server.h"
#include "backend/ServerEvents.h"
#include "backend/player/ClientABTestSystem.h"
#include "base/json/JsonCodec.h"
#include "base/text/Strings.h"
#include "core/Ruzevore.h"
#include "core/analytics/InstallSchemas.h"
#include "core/consent/GDPRConsentRecord.h"
#include "core/device/AppDelegateLoudspeaker.h"
#include "core/device/DeviceSettings.h"
#include "core/utils/Encryption.h"
#include "platform/Device.h"
#include "platform/Platform.h"

namespace pw {

void PlayerHandler::Initialise(Server& server, ClientABTestSystem& abTests) {
    // The listeners are added before the request goes out, so that they can already hear what is
    // announced while it is under way.
    AppDelegateLoudspeaker::RegisteredForRemoteNotifications.Add(this, &PlayerHandler::GotNotificationToken);
    DeviceSettings::IDFAReceived.Add(this, &PlayerHandler::HandleIDFAReceived);
    ServerEvents::ExtraData.Add(this, &PlayerHandler::UpdatePlayerSegments);
    CreateOrGetPlayer(server, abTests);
}

void PlayerHandler::CreateOrGetPlayer(Server& server, ClientABTestSystem& abTests) {
    // Groups are drawn only when a player is to be created, because their letters are sent with
    // the creation.
    if (const std::string& playerID = server.GetAuthPlayer().authPlayerId; playerID.empty()) {
        m_playerServer.CreatePlayer(server, abTests.AssignGroups());
    } else {
        m_playerServer.GetPlayer(server, playerID);
    }
}

void PlayerHandler::HandlePlayer(std::shared_ptr<PlayerDocument> player, const ResponseObjectHandler& answer) {
    SetPlayer(player);
    // The consent record is set before the event is sent, so listeners to the event find it in
    // place.
    Ruzevore::GDPR()->SetConsentRecord(answer.GetHelperObject<GDPRConsentRecord>());
    ServerEvents::SendGotPlayerEvent(player.get());
}

void PlayerHandler::PlayerCreated(std::shared_ptr<PlayerDocument> player) {
    // The segment ids are those received so far, and may still be empty.
    Ruzevore::Analytics()->AddEvent(PlayerCreatedSchema(player ? player->country : "", m_segmentIDs));
    SetPlayer(player);
    ServerEvents::SendNewPlayerEvent(player.get());
}

void PlayerHandler::SetPlayer(std::shared_ptr<PlayerDocument> player) {
    if (!player) {
        return;
    }
    m_player = std::move(player);
    // A finished update also ends up here through HandlePlayer. Without the flag, uploading the id
    // would lead to another request for it.
    if (!std::exchange(m_requestedAdvertisingIDThisBoot, true)) {
        HandleIDFAReceived();
    }
}

void PlayerHandler::HandleIDFAReceived() {
    Platform::Get().device.RequestAdvertisingId({this, &PlayerHandler::GotAdvertisingIdentifier});
}

void PlayerHandler::GotAdvertisingIdentifier(const AdvertisingId& answer) {
    // Upper-casing first makes ids that differ only in case give the same hash.
    const std::string hash = Encryption::CalculateMD5Hash(Strings::ToUpper(answer.id));
    if (m_player && m_player->advertisingID == hash) {
        return;
    }
    // An id of zeros and dashes, such as "0000-0000", or an empty one identifies no device. It is
    // not uploaded, but its hash still goes to analytics.
    const bool isZeroed = answer.id.find_first_not_of("0-") == std::string::npos;
    if (m_player && !isZeroed) {
        m_playerServer.UpdatePlayerAdvertisingID(m_player->objectID, hash);
    }
    SendADIDEvent(hash);
}

void PlayerHandler::GotNotificationToken(const std::string& token) {
    if (m_player && token != m_player->pushNotificationToken) {
        m_playerServer.UpdatePlayerNotificationToken(m_player->objectID, token);
    }
}

void PlayerHandler::UpdatePlayerSegments(const JsonTable& extraData) {
    // Data without this list leaves the earlier ids alone, while an empty list clears them.
    if (const auto* segments = extraData["segment_ids"].As<JsonList>()) {
        m_segmentIDs.clear();
        for (const Json& segment : *segments) {
            // A segment that is not text is kept as its JSON: the number 12 becomes "12".
            m_segmentIDs.push_back(segment.Or(JSON::JsonEncode(segment).value_or("")));
        }
    }
}

void PlayerHandler::SendADIDEvent(const std::string& hash) {
    Ruzevore::Analytics()->AddEvent(AdvertisingIDSchema(hash));
}

} // namespace pw
