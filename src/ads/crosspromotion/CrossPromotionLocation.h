/*
 * Keeps one location's adverts, its place among them and the counters that decide whether it may
 * show. Adverts and settings are shared read-only documents, and the cache is borrowed. CanShow
 * and CanShow_TimeBefore only read, while CanShow_AdsBetween and CanShow_BootsBetween also move
 * counters.
 */
#pragma once

#include "ads/crosspromotion/CrossPromotionDocuments.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace pw {

class CrossPromotionCache;

/// Reads one parameter of a location's custom settings, or gives the fallback.
namespace CrossPromotionLocationExtension {
// The type of the fallback picks the overload: pass 0 to read a number, false to read a flag.
int GetParam(const CrossPromotionLocationInfo& config, std::string_view param, int fallbackValue);
bool GetParam(const CrossPromotionLocationInfo& config, std::string_view param, bool fallbackValue);
} // namespace CrossPromotionLocationExtension

/// One location of the current list: it rotates through its adverts, remembers its place across runs, starts over
/// when its content changes or a new day begins, and applies the counters of its custom settings.
class CrossPromotionLocation {
public:
    // Keys of the custom settings. The boots and ads values are counts; timeBefore, coolDown and
    // delayBeforeClose are milliseconds.
    static constexpr std::string_view EXTRAPARAM_BOOTS_BETWEEN = "bootsBetween";
    static constexpr std::string_view EXTRAPARAM_BOOTS_BEFORE_FIRST = "bootsBeforeFirst";
    static constexpr std::string_view EXTRAPARAM_ADS_BETWEEN = "adsBetween";
    static constexpr std::string_view EXTRAPARAM_ADS_BEFORE_FIRST = "adsBeforeFirst";
    static constexpr std::string_view EXTRAPARAM_MINIMUM_ADS_BEFORE_PER_SESSION = "minimumAdsBeforePerSession";
    static constexpr std::string_view EXTRAPARAM_TIME_BEFORE = "timeBefore";
    static constexpr std::string_view EXTRAPARAM_COOL_DOWN = "coolDown";
    static constexpr std::string_view EXTRAPARAM_DELAY_BEFORE_CLOSE = "delayBeforeClose";
    static constexpr std::string_view EXTRAPARAM_LOOP_LIST = "loopList";

    // The info must not be null, as its name is read at once, and the cache must outlive the
    // location.
    CrossPromotionLocation(std::shared_ptr<const CrossPromotionLocationInfo> info,
                           std::vector<std::shared_ptr<const CrossPromotionAd>> ads, CrossPromotionCache& cache);

    void Init();
    bool CanShow() const;
    bool CanShow_AdsBetween();
    void IncreaseAdsBetweenCounter();
    bool CanShow_BootsBetween();
    bool CanShow_TimeBefore() const;
    float GetDelayBeforeClose() const;
    int GetIntParam(std::string_view name) const;
    bool GetBoolParam(std::string_view name) const;

    void UpdateAd();
    int BumpIndex();
    void CacheNext();
    std::optional<std::filesystem::path> GetVideoPath() const;
    std::optional<std::string> GetImage() const;
    bool IsEmptyAd() const;
    bool IsIndexInLimits() const;
    // Like ClearAds, this leaves the index, the current advert and the saved hash alone; Init has
    // to follow once the list is complete.
    void AddAd(std::shared_ptr<const CrossPromotionAd> ad) { m_ads.push_back(std::move(ad)); }
    void ClearAds() { m_ads.clear(); }

    int AdsCount() const { return static_cast<int>(m_ads.size()); }
    bool ShowAds() const { return m_locationInfo->showAds; }
    const std::string& Name() const { return m_name; }
    int Index() const { return m_index; }
    bool Muted() const { return m_locationInfo->mute; }
    const CrossPromotionAd* GetAd() const { return m_currentAd.get(); }
    // Without a current advert, this and the next two getters give 0 or an empty string.
    int GetLoopCount() const { return m_currentAd ? m_currentAd->loopCount : 0; }
    std::int64_t GetTimer() const { return m_currentAd ? m_currentAd->timer : 0; }
    std::string GetActionUrl() const { return m_currentAd ? m_currentAd->actionUrl : std::string(); }
    // Raises the session count alone, whereas IncreaseAdsBetweenCounter raises the saved counter
    // as well.
    void IncreaseAdsThisSession() { ++m_adsThisSession; }
    int GetAdsThisSession() const { return m_adsThisSession; }

private:
    bool IsNewDay() const;
    std::string ListHash() const;

    std::vector<std::shared_ptr<const CrossPromotionAd>> m_ads;
    // Holds its own share of the advert, which therefore stays valid after ClearAds.
    std::shared_ptr<const CrossPromotionAd> m_currentAd;
    // Must stay declared before m_name: members are initialised in this order, and the constructor
    // reads the name through this pointer.
    std::shared_ptr<const CrossPromotionLocationInfo> m_locationInfo;
    // Can reach AdsCount() in a list that does not loop, so check IsIndexInLimits before using it
    // as a subscript.
    int m_index = 0;
    std::string m_name;
    CrossPromotionCache& m_cache;
    bool m_hasCounterIncreased = false;
    bool m_canShowCrossPromotionBootsBetween = false;
    int m_adsThisSession = 0;
};

} // namespace pw
