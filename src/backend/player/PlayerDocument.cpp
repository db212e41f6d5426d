/*
 * Ties the JSON keys of the player's record to the members that hold them, with a separate mapping
 * for the entries of its acquisition list.
 */
#include "backend/player/PlayerDocument.h"

#include "serverobjects/KeyMap.h"

namespace pw {

void PlayerDocument::Acquisition::AddMappings(KeyMap& keys) const {
    keys.Add("status", &Acquisition::status);
    keys.Add("source", &Acquisition::source);
    keys.Add("source_hash", &Acquisition::sourceHash);
    keys.Add("campaign", &Acquisition::campaign);
    keys.Add("campaign_hash", &Acquisition::campaignHash);
}

void PlayerDocument::AddMappings(KeyMap& keys) const {
    // The inherited keys have to be added explicitly, as the override hides the base mapping.
    ServerObjectDocument::AddMappings(keys);
    keys.Add("country", &PlayerDocument::country);
    // PlayerHandler compares the device's token with this one, and uploads only a different one.
    keys.Add("push_notification_token", &PlayerDocument::pushNotificationToken);
    keys.Add("status", &PlayerDocument::status);
    keys.Add("last_active", &PlayerDocument::lastActive);
    keys.Add("player_type", &PlayerDocument::playerType);
    keys.Add("acquisition", &PlayerDocument::acquisition);
    keys.Add("record_analytics", &PlayerDocument::recordAnalytics);
    // PlayerHandler compares this with the MD5 hash of the device's id, so the raw id would never
    // match.
    keys.Add("advertising_id", &PlayerDocument::advertisingID);
    keys.Add("vendor_id", &PlayerDocument::vendorID);
    keys.Add("pristine_player", &PlayerDocument::pristinePlayer);
    keys.Add("facebook_business_token", &PlayerDocument::facebookBusinessToken);
    keys.Add("adjust_id", &PlayerDocument::adjustID);
}

} // namespace pw
