/*
 * Applies the rotation and frequency rules of one cross-promotion location. Init restores the
 * saved index, picks the current advert and asks the cache for its video; later BumpIndex moves
 * the index, UpdateAd makes the advert there current, and CacheNext fetches the following one
 * early. Saved values are filed under the location's name as sub-key, so locations do not share
 * counters. The session count and the boot answer live only in the object.
 */
#include "ads/crosspromotion/CrossPromotionLocation.h"

#include "ads/crosspromotion/CrossPromotionCache.h"
#include "base/json/JsonCodec.h"
#include "core/Ruzevore.h"
#include "core/save/KitBuckets.h"
#include "core/utils/Encryption.h"
#include "engine/scene/Time.h"
#include "platform/Clock.h"
#include "platform/Deployment.h"
#include "platform/Platform.h"

#include <chrono>
#include <limits>

namespace pw {
namespace {

using Keys = BucketCrossPromotion;

CoreAccess& Saved() {
    return *Ruzevore::Core();
}

/// The local date's day of the year, from 0.
int DayOfYear() {
    const Clock& clock = Platform::Get().clock;
    // The offset is added before rounding down to days, so the day changes at local midnight. At
    // 23:30 UTC on 31 January with an offset of one hour, the local date is 1 February, which
    // gives 31.
    const auto local =
        std::chrono::sys_time<std::chrono::milliseconds>(std::chrono::milliseconds(clock.EpochMilliseconds())) +
        clock.UtcOffset();
    const auto day = std::chrono::floor<std::chrono::days>(local);
    const std::chrono::year_month_day date(day);
    const auto newYear =
        std::chrono::sys_days(std::chrono::year_month_day(date.year(), std::chrono::January, std::chrono::day(1)));
    return static_cast<int>((day - newYear).count());
}

} // namespace

int CrossPromotionLocationExtension::GetParam(const CrossPromotionLocationInfo& config, std::string_view param,
                                              int fallbackValue) {
    const Json& value = config.customSettings[param];
    // A boolean is not taken as a number, and a number that does not fit an int gives the fallback
    // instead of a truncated value: 3000000000 yields fallbackValue.
    const std::optional<std::int64_t> number = value.Is<bool>() ? std::nullopt : value.Integer();
    if (!number || *number < std::numeric_limits<int>::min() || *number > std::numeric_limits<int>::max()) {
        return fallbackValue;
    }
    return static_cast<int>(*number);
}

bool CrossPromotionLocationExtension::GetParam(const CrossPromotionLocationInfo& config, std::string_view param,
                                               bool fallbackValue) {
    return config.customSettings[param].Or(fallbackValue);
}

CrossPromotionLocation::CrossPromotionLocation(std::shared_ptr<const CrossPromotionLocationInfo> info,
                                               std::vector<std::shared_ptr<const CrossPromotionAd>> ads,
                                               CrossPromotionCache& cache)
    : m_ads(std::move(ads)), m_locationInfo(std::move(info)), m_name(m_locationInfo->name), m_cache(cache) {}

int CrossPromotionLocation::GetIntParam(std::string_view name) const {
    // A missing parameter reads as 0, so a test such as counter < limit holds nothing back when
    // the limit is not configured.
    return CrossPromotionLocationExtension::GetParam(*m_locationInfo, name, 0);
}

bool CrossPromotionLocation::GetBoolParam(std::string_view name) const {
    return CrossPromotionLocationExtension::GetParam(*m_locationInfo, name, false);
}

// Covers the adverts in list order, so a reordered list counts as changed, just like an edited
// one.
std::string CrossPromotionLocation::ListHash() const {
    JsonList list;
    for (const auto& ad : m_ads) {
        CrossPromotionAd copy = *ad;
        list.emplace_back(copy.GenerateHashTable());
    }
    return Encryption::CalculateMD5Hash(JSON::JsonEncode(list).value_or(""));
}

// Must run after the adverts are added, since the loop check, the hash and the choice of advert
// all read m_ads.
void CrossPromotionLocation::Init() {
    m_index = Saved().GetInt(Keys::CROSS_PROMOTION_LOC_INDEX, 0, m_name);
    // With 3 adverts, a saved index of 3 goes back to 0 only in a looping list. Otherwise it stays
    // past the end, which marks the list as played through.
    if (GetBoolParam(EXTRAPARAM_LOOP_LIST) && m_index >= AdsCount()) {
        m_index = 0;
    }
    Saved().SetInt(Keys::CROSS_PROMOTION_LOC_INDEX, m_index, m_name);
    const std::string hash = ListHash();
    const bool changed = hash != Saved().GetString(Keys::CROSS_PROMOTION_LOC_HASH, {}, m_name);
    if (changed || (m_locationInfo->dailyReset && IsNewDay())) {
        Saved().SetString(Keys::CROSS_PROMOTION_LOC_HASH, hash, m_name);
        Saved().SetInt(Keys::CROSS_PROMOTION_LOC_INDEX, 0, m_name);
    }
    if (IsIndexInLimits()) {
        // An advert chosen earlier stays current when Init runs again; UpdateAd is what replaces
        // it.
        if (!m_currentAd) {
            m_currentAd = m_ads[m_index];
        }
        m_cache.CacheVideo(m_currentAd->videoUrl);
    }
}

// Asking also stores today, so a new day is reported once. With 31 saved and today 32, the first
// call returns true and the next false. With nothing saved (-1), today is stored and the answer is
// false.
bool CrossPromotionLocation::IsNewDay() const {
    // The day is kept under the location's name as sub-key, so that each location has its own.
    const int today = DayOfYear();
    const int saved = Saved().GetInt(Keys::CROSS_PROMOTION_LOC_DAY, -1, m_name);
    if (saved != today) {
        Saved().SetInt(Keys::CROSS_PROMOTION_LOC_DAY, today, m_name);
    }
    return saved != -1 && saved != today;
}

bool CrossPromotionLocation::CanShow() const {
    return !m_ads.empty() && ShowAds() && m_index < AdsCount();
}

// Until the first yes, the saved counter must reach adsBeforeFirst; afterwards it must reach
// adsBetween, and the session minimum must be met too. A yes resets the saved counter. With
// adsBeforeFirst 2 and adsBetween 3, two counted adverts are needed at first and three for each
// later turn.
bool CrossPromotionLocation::CanShow_AdsBetween() {
    const int counter = Saved().GetInt(Keys::BANNER_COUNTER, 0, m_name);
    if (Saved().GetBool(Keys::BANNER_FIRST, false, m_name)) {
        // A yes does not reset m_adsThisSession, so once the session minimum is met it stays met,
        // while the counter starts again from 0.
        if (counter < GetIntParam(EXTRAPARAM_ADS_BETWEEN) ||
            m_adsThisSession < GetIntParam(EXTRAPARAM_MINIMUM_ADS_BEFORE_PER_SESSION)) {
            return false;
        }
    } else if (counter < GetIntParam(EXTRAPARAM_ADS_BEFORE_FIRST)) {
        return false;
    } else {
        Saved().SetBool(Keys::BANNER_FIRST, true, m_name);
    }
    Saved().SetInt(Keys::BANNER_COUNTER, 0, m_name);
    return true;
}

void CrossPromotionLocation::IncreaseAdsBetweenCounter() {
    Saved().SetInt(Keys::BANNER_COUNTER, Saved().GetInt(Keys::BANNER_COUNTER, 0, m_name) + 1, m_name);
    ++m_adsThisSession;
}

// Counts a boot on the first call and repeats the stored answer afterwards, so asking twice does
// not count twice. With bootsBeforeFirst at 2, the first two runs refuse and raise the counter to
// 2; the third says yes and resets it.
bool CrossPromotionLocation::CanShow_BootsBetween() {
    if (m_hasCounterIncreased) {
        return m_canShowCrossPromotionBootsBetween;
    }
    m_hasCounterIncreased = true;
    int counter = Saved().GetInt(Keys::INTERSTITIAL_BOOT_COUNTER, 0, m_name);
    // True once the first showing has been granted, which switches the limit to bootsBetween.
    const bool first = Saved().GetBool(Keys::INTERSTITIAL_BOOT_FIRST, false, m_name);
    const int needed = GetIntParam(first ? EXTRAPARAM_BOOTS_BETWEEN : EXTRAPARAM_BOOTS_BEFORE_FIRST);
    if (counter < needed) {
        ++counter;
        m_canShowCrossPromotionBootsBetween = false;
    } else {
        if (!first) {
            Saved().SetBool(Keys::INTERSTITIAL_BOOT_FIRST, true, m_name);
        }
        counter = 0;
        m_canShowCrossPromotionBootsBetween = true;
    }
    Saved().SetInt(Keys::INTERSTITIAL_BOOT_COUNTER, counter, m_name);
    return m_canShowCrossPromotionBootsBetween;
}

bool CrossPromotionLocation::CanShow_TimeBefore() const {
    // The clock's seconds are scaled to the setting's milliseconds: 30000 passes once the clock is
    // beyond 30 seconds.
    return Time::UnscaledNow() * 1000 > GetIntParam(EXTRAPARAM_TIME_BEFORE);
}

float CrossPromotionLocation::GetDelayBeforeClose() const {
    return static_cast<float>(GetIntParam(EXTRAPARAM_DELAY_BEFORE_CLOSE)) / 1000.0f;
}

// Past the end of the list nothing changes, so the last advert stays current.
void CrossPromotionLocation::UpdateAd() {
    if (IsIndexInLimits()) {
        m_currentAd = m_ads[m_index];
    }
}

// Moves and saves the index but leaves the current advert alone until UpdateAd. With 3 adverts, 2
// becomes 0 in a looping list and 3 otherwise, after which CanShow answers false.
int CrossPromotionLocation::BumpIndex() {
    ++m_index;
    if (GetBoolParam(EXTRAPARAM_LOOP_LIST) && m_index >= AdsCount()) {
        m_index = 0;
    }
    Saved().SetInt(Keys::CROSS_PROMOTION_LOC_INDEX, m_index, m_name);
    return m_index;
}

void CrossPromotionLocation::CacheNext() {
    int next = m_index + 1;
    if (next >= AdsCount() && GetBoolParam(EXTRAPARAM_LOOP_LIST)) {
        next = 0;
    }
    // At the end of a list that does not loop there is no next advert, and nothing is fetched.
    if (next >= 0 && next < AdsCount()) {
        m_cache.CacheVideo(m_ads[next]->videoUrl);
    }
}

std::optional<std::filesystem::path> CrossPromotionLocation::GetVideoPath() const {
    if (!m_currentAd || m_currentAd->videoUrl.empty()) {
        return std::nullopt;
    }
    return m_cache.GetCachedVideo(m_currentAd->videoUrl);
}

std::optional<std::string> CrossPromotionLocation::GetImage() const {
    if (!m_currentAd || m_currentAd->backupImageUrl.empty()) {
        return std::nullopt;
    }
    // The two parts are joined without a separator, so one of them must bring the slash.
    return Platform::Get().deployment.contentUrl + m_currentAd->backupImageUrl;
}

bool CrossPromotionLocation::IsEmptyAd() const {
    return m_currentAd && m_currentAd->status == CrossPromotionAd::STATUS_EMPTY;
}

bool CrossPromotionLocation::IsIndexInLimits() const {
    return m_index >= 0 && m_index < AdsCount();
}

} // namespace pw
