/*
 * Raises a stored count on each call and logs an event named after the new count when five divides
 * it: a stored 9 becomes 10 and logs ads_watched_10.
 */
#include "ads/AdsWatchedTracker.h"

#include "core/Ruzevore.h"
#include "core/save/KitBuckets.h"
#include "platform/Platform.h"
#include "platform/services/UsageReports.h"

#include <string>

namespace pw {

void AdsWatchedTracker::AdWatchedEvent() {
    constexpr int REPORT_INTERVAL = 5;
    const int count = Ruzevore::Core()->GetInt(BucketAds::CUSTOM_FIREBASE_AD) + 1;
    if (count % REPORT_INTERVAL == 0) {
        Platform::Get().usageReports.LogEvent("ads_watched_" + std::to_string(count));
    }
    Ruzevore::Core()->SetInt(BucketAds::CUSTOM_FIREBASE_AD, count);
}

} // namespace pw
