/*
 * Ties the JSON keys of a player and of its acquisition data to the members that hold them. The
 * keys are the same as those in PlayerDocument, so a renamed key has to be changed in both places.
 */
#include "backend/player/Player.h"

#include "serverobjects/KeyMap.h"

namespace pw {

void Player::Acquisition::AddMappings(KeyMap& keys) const {
    keys.Add("status", &Acquisition::status);
    keys.Add("source", &Acquisition::source);
    keys.Add("source_hash", &Acquisition::sourceHash);
    keys.Add("campaign", &Acquisition::campaign);
    keys.Add("campaign_hash", &Acquisition::campaignHash);
}

void Player::AddMappings(KeyMap& keys) const {
    // An override replaces the base version, so the keys of ServerObjectDocument are there only
    // because of this call.
    ServerObjectDocument::AddMappings(keys);
    keys.Add("country", &Player::country);
    keys.Add("push_notification_token", &Player::pushNotificationToken);
    keys.Add("status", &Player::status);
    keys.Add("last_active", &Player::lastActive);
    keys.Add("player_type", &Player::playerType);
    keys.Add("acquisition", &Player::acquisition);
    keys.Add("record_analytics", &Player::recordAnalytics);
    keys.Add("advertising_id", &Player::advertisingID);
    keys.Add("vendor_id", &Player::vendorID);
    keys.Add("pristine_player", &Player::pristinePlayer);
    keys.Add("facebook_business_token", &Player::facebookBusinessToken);
    keys.Add("adjust_id", &Player::adjustID);
}

} // namespace pw
