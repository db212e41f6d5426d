/*
 * Fetches house adverts from the server, keeps one selected advert per advert type and runs its
 * full-screen show. An answer is grouped into adverts in m_ads; SelectNextAd puts one into
 * m_selectedAds and asks for its media; once all of them are cached, a driver is built into
 * m_adDisplayers and the advert can be ready. A show moves that driver to m_runningDisplay, and
 * its end or failure empties the selection, advances the campaign group and selects again.
 * Slot(type) indexes the per-type arrays, and a filled selection blocks a new one until
 * ClearPreviousAd empties it.
 */
#include "ads/xpromo/XPromoManager.h"

#include "ads/providers/AdsProviderBase.h"
#include "ads/xpromo/XPromoEvents.h"
#include "backend/ServerEvents.h"
#include "backend/cache/ResponseObjectHandler.h"
#include "base/EnumNames.h"
#include "base/Log.h"
#include "base/math/Random.h"
#include "core/Ruzevore.h"
#include "core/analytics/AdSchemas.h"
#include "core/save/KitBuckets.h"
#include "platform/Device.h"
#include "platform/Platform.h"
#include "serverobjects/ServerObjectFactory.h"
#include "settings/GameSettings.h"
#include "settings/GameSettingsEvents.h"

#include <algorithm>
#include <fmt/format.h>
#include <map>

namespace pw {
namespace {

using AdType = XPromoManager::AdType;
using XPromoCampaignExtensions::CampaignType;

/// None without the document or its group.
std::shared_ptr<const XPromoSettings> Settings() {
    const std::shared_ptr<GameSettings> document = Ruzevore::GameSettings()->GetGameSettings();
    if (!document || !document->xPromoSettings) {
        return nullptr;
    }
    // The result points at the settings group but shares ownership of the whole document, so the
    // group stays alive for as long as the caller holds the pointer, even if the game settings are
    // replaced meanwhile.
    return {document, &*document->xPromoSettings};
}

// Takes a pointer to a member so that one function serves all switches. Missing settings read as
// false, which turns off fetching, no-fill shows and simulation alike.
bool Flag(bool XPromoSettings::* flag) {
    const std::shared_ptr<const XPromoSettings> settings = Settings();
    return settings && (*settings).*flag;
}

// Banners have no house counterpart here, so for them IsAdAvailable answers false, ShowAd does
// nothing and GetDisplayingAdId is empty.
std::optional<AdType> TypeOf(AdFormat format) {
    switch (format) {
    case AdFormat::INTERSTITIAL: return AdType::INTERSTITIAL;
    case AdFormat::REWARDED: return AdType::REWARD;
    case AdFormat::BANNER: return std::nullopt;
    }
    return std::nullopt;
}

HouseAds::Notices* NoticesOf(XPromoManager& manager, AdType type) {
    switch (type) {
    case AdType::INTERSTITIAL: return &manager.interstitialNotices;
    case AdType::REWARD: return &manager.rewardNotices;
    default: return nullptr;
    }
}

constexpr std::array ALL_TYPES{AdType::INTERSTITIAL, AdType::REWARD, AdType::BANNER, AdType::BIG_BANNER};

} // namespace

void XPromoManager::RegisterDocuments() {
    ServerObjectFactory::RegisterType<XPromoStruct>(XPromoStruct::OBJECT_TYPE);
    ServerObjectFactory::RegisterType<XPromoCreative>(XPromoCreative::OBJECT_TYPE);
}

XPromoManager::XPromoManager(ServerAccess& server) : m_server(server) {
    // The types are registered before any request can go out, since the answer is read back as
    // these two documents.
    RegisterDocuments();
    for (const AdFormat format : {AdFormat::INTERSTITIAL, AdFormat::REWARDED, AdFormat::BANNER}) {
        Platform::Get().adMediation.NoticesOf(format).revenuePaid.Add(this, &XPromoManager::OnMaxAdRevenuePaidEvent);
    }
    GameSettingsEvents::GameSettingsUpdated.Add(this, &XPromoManager::UpdateAdSettings);
}

XPromoManager::~XPromoManager() = default;

// --- Fetching ---

void XPromoManager::UpdateAdSettings() {
    // Each settings update asks the server again. The adverts already held are then reselected
    // below without waiting for that answer, which runs its own selection when it arrives.
    TryToRequestAds();
    if (const std::shared_ptr<const XPromoSettings> settings = Settings()) {
        XPromoAd::SetCampaignIndexResetTime(settings->testingAdsResetTime);
    }
    // Must come before the selection, because SelectNextAd picks nothing on a device marked as
    // unsupported.
    CheckDeviceRequirements();
    SelectAllAds();
}

void XPromoManager::TryToRequestAds() {
    if (!Flag(&XPromoSettings::enableXPromo)) {
        return;
    }
    m_xpromoServer = std::make_unique<XPromoServer>(*this);
    // The request needs an authenticated player. Without one it waits for the NewPlayer event, and
    // OnNewPlayer removes its handler first so that later players do not trigger it again.
    if (m_server.GetHasAuthPlayer()) {
        RequestAds();
    } else {
        ServerEvents::NewPlayer.Add(this, &XPromoManager::OnNewPlayer);
    }
}

void XPromoManager::OnNewPlayer(const PlayerDocument* /*player*/) {
    ServerEvents::NewPlayer.Remove(this, &XPromoManager::OnNewPlayer);
    RequestAds();
}

void XPromoManager::RequestAds() {
    if (m_xpromoServer) {
        m_xpromoServer->GetXPromo(SDK_VERSION);
    }
}

void XPromoManager::GetXPromoFromServerSuccess(const ResponseObjectHandler& answer) {
    std::vector<std::shared_ptr<XPromoCreative>> creatives;
    for (int index = 0; index < answer.GetNumHits(); ++index) {
        // A hit that cannot be read as a creative comes back null and is skipped; the other hits
        // still count.
        if (auto creative = answer.GetHitFromIndex<XPromoCreative>(index)) {
            creatives.push_back(std::move(creative));
        }
    }
    const std::shared_ptr<XPromoStruct> info = answer.GetHelperObject<XPromoStruct>();
    CheckDeviceRequirements();
    InitializeXPromoAds(info, creatives);
    SelectAllAds();
}

// Joins the campaigns of both lists by campaign id and makes one advert of each group. The old
// lists go even when there is no summary, but m_selectedAds is left alone: an advert that is
// already selected or on screen is kept alive by its own pointer and finishes its turn.
void XPromoManager::InitializeXPromoAds(const std::shared_ptr<XPromoStruct>& info,
                                        const std::vector<std::shared_ptr<XPromoCreative>>& creatives) {
    for (auto& list : m_ads) {
        list.clear();
    }
    if (!info) {
        return;
    }
    m_lifetimeLtv = info->currentLtv;
    std::map<std::string, std::shared_ptr<XPromoCreative>> byId;
    for (const auto& creative : creatives) {
        // try_emplace keeps the first creative when two share an id.
        byId.try_emplace(creative->objectID, creative);
    }
    // A vector of pairs rather than a map keeps the groups in order of first appearance, and the
    // campaigns in the order of the answer. Ordered campaigns A and B followed by a weighted A
    // give the groups A with two campaigns and B with one.
    std::vector<std::pair<std::string, std::vector<XPromoCampaign>>> groups;
    for (const auto* list : {&info->orderedCampaigns, &info->weightedCampaigns}) {
        for (const XPromoCampaign& campaign : *list) {
            auto group = std::ranges::find(groups, campaign.campaignID, &decltype(groups)::value_type::first);
            if (group == groups.end()) {
                group = groups.insert(groups.end(), {campaign.campaignID, {}});
            }
            group->second.push_back(campaign);
        }
    }
    for (auto& [id, campaigns] : groups) {
        // A group is created together with its first campaign, so front() is valid. That campaign
        // alone decides the creative of the group, and a group whose creative did not arrive is
        // dropped.
        const auto creative = byId.find(campaigns.front().creativeID);
        if (creative == byId.end()) {
            continue;
        }
        auto ad = std::make_shared<XPromoAd>(creative->second, std::move(campaigns));
        m_ads[Slot(ad->GetAdType())].push_back(std::move(ad));
    }
}

void XPromoManager::CheckDeviceRequirements() {
    const std::shared_ptr<const XPromoSettings> settings = Settings();
    // Without settings there is no limit and every device passes. Memory equal to the limit is
    // enough.
    m_isDeviceSupported = !settings || Platform::Get().device.Facts().memoryMegabytes >= settings->systemMemorySize;
}

// --- Selection ---

void XPromoManager::SelectAllAds() {
    for (const AdType type : ALL_TYPES) {
        SelectNextAd(type);
    }
}

float XPromoManager::TestingProbabilitySum(AdType type) const {
    float sum = 0;
    for (const auto& ad : m_ads[Slot(type)]) {
        // An advert whose group has run out has no campaign and must add no weight, just as
        // SelectNextAd skips it.
        if (ad->IsTesting() && ad->Campaign()) {
            sum += ad->GetProbability();
        }
    }
    return sum;
}

bool XPromoManager::HasOrderedAd(AdType type) const {
    return std::ranges::any_of(m_ads[Slot(type)], [](const auto& ad) {
        return ad->GetCampaignType() == CampaignType::ORDERED && ad->Campaign();
    });
}

// Picks by bid and by weight at once. Say testing A bids 5 with probability 0.2, ordered B bids 3
// and testing C bids 1 with 0.3. A draw of 0.1 takes A; a draw of 0.4 passes A and takes B, since
// an ordered advert is taken as soon as it is reached. C is out of reach below B.
void XPromoManager::SelectNextAd(AdType type) {
    if (!m_isDeviceSupported || m_selectedAds[Slot(type)]) {
        return;
    }
    auto& list = m_ads[Slot(type)];
    const float sum = TestingProbabilitySum(type);
    const float draw = Random::Value();
    // With an ordered advert and a sum up to 1, the draw is used as it is and the ordered advert
    // takes the remaining share. Otherwise the draw is scaled to the sum: weights 0.2 and 0.3 with
    // a draw of 0.6 give a target of 0.3, which lands on the second advert.
    const float target = sum > 1 || !HasOrderedAd(type) ? draw * sum : draw;
    // The swapped arguments turn the comparer's rising order into a falling one, so the highest
    // bid comes first and adverts without a campaign come last. The list itself is reordered, and
    // GenerateHashTable shows it in that order.
    std::ranges::sort(list, [](const auto& a, const auto& b) { return XPromoAd::BidComparer()(*b, *a); });
    float total = 0;
    for (const auto& ad : list) {
        if (!ad->Campaign()) {
            continue;
        }
        // A disabled campaign is neither ordered nor testing, so it stays unchosen and adds
        // nothing to the total.
        bool chosen = ad->GetCampaignType() == CampaignType::ORDERED;
        if (ad->IsTesting()) {
            total += ad->GetProbability();
            // The strict comparison keeps an advert with probability 0 from being chosen, even
            // when the target is 0.
            chosen = target < total;
        }
        if (chosen) {
            // The slot is filled before caching starts, because GetWebResourceCacheFinished looks
            // the advert up there and may be called from inside CacheAd. A failure reported that
            // way erases from this list, so the loop must not go on after the call.
            m_selectedAds[Slot(type)] = ad;
            CacheAd(*ad);
            return;
        }
    }
}

// Matches only the current campaign of an advert, not later ones of its group, and takes the first
// match across the types. An advert that is already selected is left as it is, so its driver and
// media requests are not started over.
void XPromoManager::ForceAdSelection(const std::string& campaignID) {
    for (const AdType type : ALL_TYPES) {
        for (const auto& ad : m_ads[Slot(type)]) {
            const XPromoCampaign* campaign = ad->Campaign();
            if (!campaign || campaign->campaignID != campaignID) {
                continue;
            }
            if (m_selectedAds[Slot(type)] == ad) {
                return;
            }
            ClearPreviousAd(type);
            // The driver belongs to the previous advert. It has to go, because
            // GetWebResourceCacheFinished builds a new one only into an empty slot.
            m_adDisplayers[Slot(type)].reset();
            m_selectedAds[Slot(type)] = ad;
            CacheAd(*ad);
            return;
        }
    }
}

// --- Caching ---

void XPromoManager::CacheAd(const XPromoAd& ad) {
    // The answer may come at once and change the selection, so the urls are copied first.
    const std::string name = ad.Creative().name;
    std::vector<std::string> urls;
    for (const XPromoCreative::Stage& stage : ad.Creative().stages) {
        urls.push_back(stage.url);
    }
    for (const std::string& url : urls) {
        Ruzevore::Core()->CacheResource(url, name, this);
    }
}

// Called for each file, with the creative's name as the resource id. Answers for a creative that
// is no longer selected match nothing and are ignored.
void XPromoManager::GetWebResourceCacheFinished(const std::string& resourceId, bool succeeded) {
    for (const AdType type : ALL_TYPES) {
        // A copy of the pointer, not a reference: AdLoadFailed takes the advert out of both the
        // list and the selection, and this copy keeps it alive until that is done.
        const std::shared_ptr<XPromoAd> ad = m_selectedAds[Slot(type)];
        if (!ad || ad->Creative().name != resourceId) {
            continue;
        }
        if (!succeeded) {
            // One failed file is enough to drop the whole advert. With three stages, the first two
            // successes change nothing here and the third builds the driver.
            AdLoadFailed(*ad);
        } else if (IsAdCached(type) && !m_adDisplayers[Slot(type)]) {
            BuildDisplay(ad);
        }
        return;
    }
}

void XPromoManager::BuildDisplay(const std::shared_ptr<XPromoAd>& ad) {
    auto driver = std::make_unique<DisplayDriverManager>();
    bool failed = false;
    driver->InitializeCrossPromo(*ad, [&failed](const XPromoAd&) { failed = true; });
    // The failure is only noted in the callback and handled after the driver has returned, because
    // AdLoadFailed may select, cache and build the next advert. It counts only if it is reported
    // before InitializeCrossPromo returns.
    if (failed) {
        AdLoadFailed(*ad);
    } else {
        m_adDisplayers[Slot(ad->GetAdType())] = std::move(driver);
    }
}

// The order matters: the advert leaves the list first so that it cannot be chosen again, then the
// selection is emptied so that SelectNextAd does not return early. Each failure shortens the list,
// so a chain of failures ends when it is empty. The caller must hold its own pointer to the
// advert.
void XPromoManager::AdLoadFailed(const XPromoAd& failed) {
    const AdType type = failed.GetAdType();
    std::erase_if(m_ads[Slot(type)], [&](const auto& ad) { return ad.get() == &failed; });
    m_adDisplayers[Slot(type)].reset();
    ClearPreviousAd(type);
    SelectNextAd(type);
}

void XPromoManager::ClearPreviousAd(AdType type) {
    // Only an advert of this type is forgotten: one of another type on screen still has its end to report.
    if (m_displayedAd && m_displayedAd->GetAdType() == type) {
        m_displayedAd.reset();
    }
    m_displayingAdIDs[Slot(type)].clear();
    // The slot is emptied before the group moves on, and the local pointer keeps the advert alive
    // even if the list no longer holds it. The advance happens for any selected advert that is
    // cleared, including one that failed or was replaced by ForceAdSelection.
    if (const std::shared_ptr<XPromoAd> selected = std::exchange(m_selectedAds[Slot(type)], nullptr)) {
        selected->CampaignDisplayed();
    }
}

bool XPromoManager::IsAdCached(AdType type) const {
    const std::shared_ptr<XPromoAd>& ad = m_selectedAds[Slot(type)];
    if (!ad) {
        return false;
    }
    return std::ranges::all_of(ad->Creative().stages, [](const XPromoCreative::Stage& stage) {
        return Ruzevore::Core()->IsResourceCached(stage.url);
    });
}

bool XPromoManager::IsAdReady(AdType type) const {
    // The files are checked again although the driver was built from cached ones, so an advert
    // whose media have since left the cache does not count as ready.
    return m_adDisplayers[Slot(type)] && IsAdCached(type) && m_isDeviceSupported;
}

// --- The show ---

bool XPromoManager::CanDisplayAd(AdType type, float providerBid) const {
    const std::shared_ptr<XPromoAd>& ad = m_selectedAds[Slot(type)];
    if (!ad || Flag(&XPromoSettings::onlyNoFillMode)) {
        return false;
    }
    // Without an ordered advert, SelectNextAd scaled its draw so that the weights cover the whole
    // range; this second draw brings back the chance of showing none. With a sum of 0.3, a draw of
    // 0.5 refuses and a draw of 0.2 goes on. Each call draws afresh, so two calls in a row can
    // differ.
    if (ad->IsTesting() && !HasOrderedAd(type) && TestingProbabilitySum(type) < Random::Value()) {
        return false;
    }
    const XPromoCampaign* campaign = ad->Campaign();
    // All limits are inclusive. With a minimum of 2, a bid of 5 and a player value of 3, a
    // provider bid of 4 or 5 lets the house advert show and 6 does not. A negative provider bid
    // refuses.
    return campaign && providerBid >= 0 && campaign->minLtv <= GetCurrentLtv() && providerBid <= campaign->bid;
}

bool XPromoManager::CanDisplayInterstitialAd(const AdsProviderBase* provider) const {
    return provider &&
           CanDisplayAd(AdType::INTERSTITIAL, static_cast<float>(provider->GetPendingRevenue(AdFormat::INTERSTITIAL)));
}

bool XPromoManager::CanDisplayRewardAd(const AdsProviderBase* provider) const {
    return provider &&
           CanDisplayAd(AdType::REWARD, static_cast<float>(provider->GetPendingRevenue(AdFormat::REWARDED)));
}

void XPromoManager::ShowInterstitialAd(const std::string& adUniqueId, bool providerNoFill,
                                       Callback<> adShowCalledCallback) {
    ShowFullScreenAd(AdType::INTERSTITIAL, adUniqueId, providerNoFill, std::move(adShowCalledCallback));
}

void XPromoManager::ShowRewardAd(const std::string& adUniqueId, bool providerNoFill, Callback<> adShowCalledCallback) {
    ShowFullScreenAd(AdType::REWARD, adUniqueId, providerNoFill, std::move(adShowCalledCallback));
}

bool XPromoManager::IsInterstitialNoFillAllowed() const {
    return Flag(&XPromoSettings::interstitialNoFillAllowed);
}

bool XPromoManager::IsRewardNoFillAllowed() const {
    return Flag(&XPromoSettings::rewardNoFillAllowed);
}

void XPromoManager::ShowFullScreenAd(AdType type, const std::string& adUniqueId, bool providerNoFill,
                                     Callback<> adShowCalledCallback) {
    const bool noFillAllowed = (type == AdType::INTERSTITIAL && IsInterstitialNoFillAllowed()) ||
                               (type == AdType::REWARD && IsRewardNoFillAllowed());
    // A request made because the provider had nothing needs the permission of its own format. Both
    // early exits come before any state changes, so the selected advert stays ready for a later
    // try.
    if (providerNoFill && !noFillAllowed) {
        SendAdShowFailedEvent(type, fmt::format("{} no fill ads are not allowed.", EnumName(type)), 2);
        return;
    }
    if (!IsAdReady(type)) {
        SendAdShowFailedEvent(type, fmt::format("No {} ad is loaded. This shouldn't happen.", EnumName(type)), 1);
        return;
    }
    // Moving the driver out empties the slot but keeps the driver alive through its own callbacks.
    // The end of the show does not destroy it; the next show replaces it.
    m_runningDisplay = std::move(m_adDisplayers[Slot(type)]);
    // The selection stays filled during the show, which keeps SelectNextAd from choosing another
    // advert of this type until the end.
    m_displayedAd = m_selectedAds[Slot(type)];
    m_displayingAdIDs[Slot(type)] = adUniqueId;
    CoreAccess& core = *Ruzevore::Core();
    // Raised before LogImpression, so the report includes this show: a stored 4 is reported as 5.
    core.SetInt(BucketXPromo::IMPRESSIONS_COUNT, core.GetInt(BucketXPromo::IMPRESSIONS_COUNT) + 1);
    SendStartedEvent(type);
    LogImpression(*m_displayedAd, adUniqueId, providerNoFill);
    SwitchBannersOff();
    // A simulated show is counted, logged and reported as started and finished, but nothing is
    // displayed and adShowCalledCallback is not called. The log has to come before this, since
    // AdDisplayFinished forgets the advert and advances its campaign.
    if (SimulationMode()) {
        AdDisplayFinished();
        return;
    }
    adShowCalledCallback();
    m_runningDisplay->DisplayCrossPromo(adUniqueId, {.failed = {this, &XPromoManager::AdDisplayFailed},
                                                     .skipped = {this, &XPromoManager::AdDisplaySkipped},
                                                     .finished = {this, &XPromoManager::AdDisplayFinished},
                                                     .clicked = {this, &XPromoManager::AdDisplayClicked}});
}

void XPromoManager::LogImpression(const XPromoAd& ad, const std::string& adUniqueId, bool providerNoFill) const {
    const XPromoCampaign* campaign = ad.Campaign();
    XPromoAdSchema::Details details{.adType = ad.Creative().adType,
                                    .adUniqueId = adUniqueId,
                                    .creativeTargetGameId = ad.Creative().targetGameID,
                                    .impressionsCount = GetImpressionsCount(),
                                    .campaignProbability = ad.GetProbability(),
                                    .playerLifetimeValue = GetCurrentLtv(),
                                    .noFill = providerNoFill,
                                    .simulated = SimulationMode()};
    // Without a current campaign the report still goes out, with the campaign fields at their
    // defaults.
    if (campaign) {
        details.creativeId = campaign->creativeID;
        details.campaignId = campaign->campaignID;
        details.campaignType = campaign->type;
        details.attributionCampaignName = campaign->tenjinCampaignName;
        details.campaignImpressionIndex = campaign->impressionIndex;
        details.campaignLifetimeValue = campaign->minLtv;
        details.campaignBid = campaign->bid;
    }
    Ruzevore::Analytics()->AddEvent(XPromoAdSchema(details));
}

void XPromoManager::SendStartedEvent(AdType type) {
    if (type == AdType::INTERSTITIAL) {
        XPromoEvents::SendInterstitialAdStartedEvent();
    } else if (type == AdType::REWARD) {
        XPromoEvents::SendRewardAdStartedEvent();
    }
    if (HouseAds::Notices* notices = NoticesOf(*this, type)) {
        notices->started.Raise();
    }
}

// Only reports; clearing and reselecting are left to the caller. The interstitial event carries no
// code, so its listeners get the code from the notice alone.
void XPromoManager::SendAdShowFailedEvent(AdType type, const std::string& message, int errorCode) {
    if (type == AdType::INTERSTITIAL) {
        XPromoEvents::SendInterstitialAdShowFailedEvent(message);
    } else if (type == AdType::REWARD) {
        XPromoEvents::SendRewardAdShowFailedEvent(errorCode, message);
    }
    if (HouseAds::Notices* notices = NoticesOf(*this, type)) {
        notices->showFailed.Raise({.code = errorCode, .message = message});
    }
}

void XPromoManager::AdDisplayFinished() {
    // The first end clears m_displayedAd, so a repeated one lands here and raises no second finish
    // or reward. The banners are restored even so, which does nothing if it has already been done.
    if (!m_displayedAd) {
        Log::Error("XPromoDisplayClosed() called multiple times or there is no ad currently displaying.");
        RestoreBanners();
        return;
    }
    // Copied now because ClearPreviousAd resets m_displayedAd, while the type is still needed for
    // the next selection.
    const AdType type = m_displayedAd->GetAdType();
    if (type == AdType::INTERSTITIAL) {
        XPromoEvents::SendInterstitialAdFinishedEvent();
    } else if (type == AdType::REWARD) {
        XPromoEvents::SendRewardAdRewardedEvent();
    }
    if (HouseAds::Notices* notices = NoticesOf(*this, type)) {
        notices->finished.Raise();
    }
    // Clearing comes first because SelectNextAd returns at once while the slot is filled. The
    // banners come back last, after the listeners have been told.
    ClearPreviousAd(type);
    SelectNextAd(type);
    RestoreBanners();
}

void XPromoManager::AdDisplayFailed() {
    if (!m_displayedAd) {
        return;
    }
    const AdType type = m_displayedAd->GetAdType();
    SendAdShowFailedEvent(type, "No message", 0);
    // A failed show uses up the campaign's turn like a finished one, but the advert stays in its
    // list, unlike after a failed load.
    ClearPreviousAd(type);
    SelectNextAd(type);
    RestoreBanners();
}

void XPromoManager::AdDisplayClicked() {
    if (!m_displayedAd) {
        return;
    }
    const AdType type = m_displayedAd->GetAdType();
    if (type == AdType::INTERSTITIAL) {
        XPromoEvents::SendInterstitialAdClickedEvent();
    } else if (type == AdType::REWARD) {
        XPromoEvents::SendRewardAdClickedEvent();
    }
    if (HouseAds::Notices* notices = NoticesOf(*this, type)) {
        notices->clicked.Raise();
    }
}

void XPromoManager::AdDisplaySkipped() {
    // Only reports the skip. The advert remains the displayed one, and the finished or failed
    // callback does the clearing.
    if (m_displayedAd && m_displayedAd->GetAdType() == AdType::REWARD) {
        XPromoEvents::SendRewardAdSkippedEvent();
        rewardNotices.skipped.Raise();
    }
}

void XPromoManager::SwitchBannersOff() {
    AdsAccess& ads = *Ruzevore::Ads();
    // Remembers the state only once. A second call before the restore would otherwise store the
    // false set below, and the banners would stay off.
    if (!m_bannersBeforeShow) {
        m_bannersBeforeShow = ads.AreBannerAdsEnabled();
    }
    ads.SetBannerAdsEnabled(false);
}

void XPromoManager::RestoreBanners() {
    // The exchange empties the memory, so a second restore does not override a setting changed in
    // between.
    if (const std::optional<bool> before = std::exchange(m_bannersBeforeShow, std::nullopt)) {
        Ruzevore::Ads()->SetBannerAdsEnabled(*before);
    }
}

void XPromoManager::OnMaxAdRevenuePaidEvent(const AdInfo& adInfo) {
    // Registered for all three provider formats, so banner revenue counts towards the player's
    // value as well.
    m_ltvSinceBoot += static_cast<float>(adInfo.revenue);
}

// --- The face that the ad systems see ---

bool XPromoManager::IsAdAvailable(AdFormat format) const {
    const std::optional<AdType> type = TypeOf(format);
    return type && IsAdReady(*type);
}

bool XPromoManager::CanDisplayAd(AdFormat format, const AdsProviderBase* provider) const {
    if (format == AdFormat::INTERSTITIAL) {
        return CanDisplayInterstitialAd(provider);
    }
    return format == AdFormat::REWARDED && CanDisplayRewardAd(provider);
}

bool XPromoManager::IsNoFillAllowed(AdFormat format) const {
    if (format == AdFormat::INTERSTITIAL) {
        return IsInterstitialNoFillAllowed();
    }
    return format == AdFormat::REWARDED && IsRewardNoFillAllowed();
}

void XPromoManager::ShowAd(AdFormat format, const std::string& adUniqueId, bool providerNoFill,
                           Callback<> adShowCalledCallback) {
    if (const std::optional<AdType> type = TypeOf(format)) {
        ShowFullScreenAd(*type, adUniqueId, providerNoFill, std::move(adShowCalledCallback));
    }
}

std::string XPromoManager::GetDisplayingAdId(AdFormat format) const {
    const std::optional<AdType> type = TypeOf(format);
    return type ? DisplayingId(*type) : std::string();
}

bool XPromoManager::SimulationMode() const {
    return Flag(&XPromoSettings::simulationMode);
}

int XPromoManager::GetImpressionsCount() const {
    return Ruzevore::Core()->GetInt(BucketXPromo::IMPRESSIONS_COUNT);
}

// --- Diagnostics ---

JsonTable XPromoManager::GenerateHashTable() const {
    // Takes its argument by value, so the table is made from a copy and not from the shared
    // document.
    const auto asTable = [](auto object) { return object.GenerateHashTable(); };
    const auto describe = [&](const XPromoAd& ad) {
        JsonTable campaigns;
        for (const XPromoCampaign& campaign : ad.Campaigns()) {
            campaigns.Set(fmt::format("index {}", campaign.impressionIndex), asTable(campaign));
        }
        JsonTable stamps;
        for (std::size_t position = 0; position < ad.CampaignIndexTimestamps().size(); ++position) {
            stamps.Set(fmt::format("timestamp {}", position), ad.CampaignIndexTimestamps()[position]);
        }
        const XPromoCampaign* current = ad.Campaign();
        return JsonTable{{"campaign id", ad.CampaignID()},
                         {"campaigns", std::move(campaigns)},
                         {"index", ad.CampaignIndex()},
                         {"index timestamps", std::move(stamps)},
                         {"current campaign", current ? Json(asTable(*current)) : Json("none")},
                         {"creative", asTable(ad.Creative())}};
    };
    JsonTable priorities;
    JsonTable selected;
    for (const AdType type : ALL_TYPES) {
        const auto& list = m_ads[Slot(type)];
        JsonTable entries;
        for (std::size_t position = 0; position < list.size(); ++position) {
            // The position in the key keeps two adverts with the same creative name apart.
            entries.Set(fmt::format("{}. {}", position, list[position]->Creative().name), describe(*list[position]));
        }
        priorities.Set(fmt::format("{} ({})", EnumName(type), list.size()), std::move(entries));
        if (const std::shared_ptr<XPromoAd>& ad = m_selectedAds[Slot(type)]) {
            selected.Set(fmt::format("{} - {}", EnumName(type), ad->Creative().name), describe(*ad));
        } else {
            selected.Set(std::string(EnumName(type)), "none");
        }
    }
    return JsonTable{
        {"ads priority list", std::move(priorities)},
        {"selected ads", std::move(selected)},
        {"ltv", JsonTable{{"lifetime", m_lifetimeLtv}, {"since boost", m_ltvSinceBoot}, {"total", GetCurrentLtv()}}},
        {"playCount", JsonTable{{"play Count", GetImpressionsCount()}}}};
}

} // namespace pw
