/*
 * Binds the server's field names to the members of the advert and location documents. Each method
 * calls the base first, so that the common fields are bound too.
 */
#include "ads/crosspromotion/CrossPromotionDocuments.h"

#include "serverobjects/KeyMap.h"

namespace pw {

void CrossPromotionAd::AddMappings(KeyMap& keys) const {
    ServerObjectDocument::AddMappings(keys);
    keys.Add("location_id", &CrossPromotionAd::locationId);
    keys.Add("name", &CrossPromotionAd::name);
    keys.Add("ad_index", &CrossPromotionAd::adIndex);
    keys.Add("video_url", &CrossPromotionAd::videoUrl);
    keys.Add("loop_count", &CrossPromotionAd::loopCount);
    keys.Add("status", &CrossPromotionAd::status);
    // The key differs from the member's name here and for timer_ms; it has to match the server's
    // spelling, not the member's.
    keys.Add("actioned_url", &CrossPromotionAd::actionUrl);
    keys.Add("backup_image_url", &CrossPromotionAd::backupImageUrl);
    keys.Add("timer_ms", &CrossPromotionAd::timer);
}

void CrossPromotionLocationInfo::AddMappings(KeyMap& keys) const {
    ServerObjectDocument::AddMappings(keys);
    keys.Add("name", &CrossPromotionLocationInfo::name);
    keys.Add("mute", &CrossPromotionLocationInfo::mute);
    keys.Add("show_ads", &CrossPromotionLocationInfo::showAds);
    keys.Add("daily_reset", &CrossPromotionLocationInfo::dailyReset);
    // Kept as an untyped table, which CrossPromotionLocationExtension::GetParam reads by key.
    keys.Add("custom_settings", &CrossPromotionLocationInfo::customSettings);
}

} // namespace pw
