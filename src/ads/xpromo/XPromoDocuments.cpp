/*
 * Ties the keys of the server's answer to the members of the campaign, summary and creative
 * documents. The summary and the creative are registered by XPromoManager::RegisterDocuments and
 * start from the mappings of ServerObjectDocument, while campaigns, stages and timers are parts
 * nested in them and map just their own keys. A key has to match the answer's spelling, whatever
 * the member is called.
 */
#include "ads/xpromo/XPromoDocuments.h"

#include "serverobjects/KeyMap.h"

namespace pw {

void XPromoCampaign::AddMappings(KeyMap& keys) const {
    keys.Add("xpromo_creative_id", &XPromoCampaign::creativeID);
    keys.Add("xpromo_campaign_id", &XPromoCampaign::campaignID);
    keys.Add("campaign_type", &XPromoCampaign::type);
    keys.Add("click_url", &XPromoCampaign::clickUrl);
    keys.Add("tenjin_campaign_name", &XPromoCampaign::tenjinCampaignName);
    keys.Add("xpromo_campaign_impression_index", &XPromoCampaign::impressionIndex);
    keys.Add("probability", &XPromoCampaign::probability);
    keys.Add("min_ltv", &XPromoCampaign::minLtv);
    // Key and member differ in name: this is the ceiling that CanDisplayAd compares with the
    // provider's bid, and the value by which SelectNextAd sorts the adverts.
    keys.Add("max_bid", &XPromoCampaign::bid);
}

void XPromoStruct::AddMappings(KeyMap& keys) const {
    ServerObjectDocument::AddMappings(keys);
    keys.Add("current_ltv", &XPromoStruct::currentLtv);
    keys.Add("max_impressions_per_session", &XPromoStruct::maxImpressionsPerSession);
    keys.Add("impression_cooldown_count", &XPromoStruct::cooldownCount);
    keys.Add("impression_cooldown_ms", &XPromoStruct::cooldownMs);
    keys.Add("ordered_campaigns", &XPromoStruct::orderedCampaigns);
    keys.Add("weighted_campaigns", &XPromoStruct::weightedCampaigns);
}

void XPromoCreative::Timer::AddMappings(KeyMap& keys) const {
    keys.Add("key", &Timer::key);
    keys.Add("value", &Timer::value);
}

void XPromoCreative::Stage::AddMappings(KeyMap& keys) const {
    keys.Add("url", &Stage::url);
    keys.Add("asset_type", &Stage::assetType);
    keys.Add("timers", &Stage::timers);
}

void XPromoCreative::AddMappings(KeyMap& keys) const {
    ServerObjectDocument::AddMappings(keys);
    keys.Add("name", &XPromoCreative::name);
    keys.Add("ad_type", &XPromoCreative::adType);
    keys.Add("target_game_id", &XPromoCreative::targetGameID);
    keys.Add("orientation", &XPromoCreative::orientation);
    keys.Add("stages", &XPromoCreative::stages);
}

} // namespace pw
