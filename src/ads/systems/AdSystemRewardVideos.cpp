/*
 * Carries a reward video request from ShowRewardAd to the callback that receives its VideoResult.
 * ShowRewardAd stores the location and callback, puts up the blocker and offers the slot through
 * TryShowAd. After that, the listeners added in Initialise drive the request: a start removes the
 * blocker, a reward or a skip ends the request, and a failure either ends it or leaves it to the
 * blocker. The blocker answers through RetryRewardVideo and KillRewardAdBlocker. House adverts and
 * the provider share the same handlers and are told apart by Source.
 */
#include "ads/systems/AdSystemRewardVideos.h"

#include "ads/AdsWatchedTracker.h"
#include "core/events/AdEvents.h"
#include "settings/ads/AdPlacementProviderWaterfall.h"
#include "settings/ads/AdSettings.h"

#include <fmt/format.h>

namespace pw {

namespace {

void AnnounceVideoShown(const std::string& location) {
    AdEvents::SendRewardAdShownEvent(location);
    AdEvents::SendAdShownEvent(location);
}

} // namespace

std::string AdSystemRewardVideos::AdPlacement::ToString() const {
    return fmt::format("{} : {} : {}", placementName, rewardName, rewardAmount);
}

AdSystemRewardVideos::AdSystemRewardVideos()
    : FullScreenAdSystem({.id = AdFormat::REWARDED,
                          .systemName = "Reward Videos",
                          .rejectedName = "Rewarded Ad",
                          .adUnitType = AD_UNIT_TYPE_REWARD,
                          .houseIdPrefix = "XPromoRV"}) {}

void AdSystemRewardVideos::Initialise(Ref<AdsProviderBase> adsProvider, Ref<HouseAds> houseAds, Ref<IDelegate> del) {
    AdSystemBase::Initialise(adsProvider, houseAds);
    m_delegate = del;
    ListenToProvider();
    // House adverts are optional; without them only the provider's events are heard.
    if (houseAds) {
        ListenToHouseAds(houseAds->rewardNotices);
    }
}

// The events are static members of the provider class, so listening needs no provider instance.
void AdSystemRewardVideos::ListenToProvider() {
    using Events = AdsProviderBase;
    using enum Source;
    Events::OnRewardedVideoAdLoadedEvent.Add(this, &AdSystemRewardVideos::AdLoadedEvent);
    Events::OnRewardedVideoAdStartedEvent.Add(this, [this] { AdStartedEvent(PROVIDER); });
    Events::OnRewardedVideoAdClickedEvent.Add(this, [this] { SendCorvaneAdEvent(AdInteraction::CLICKED, PROVIDER); });
    Events::OnRewardedVideoAdRewardedEvent.Add(this, [this] { AdRewardedEvent(PROVIDER); });
    Events::OnRewardedVideoAdSkippedEvent.Add(this, [this] { AdSkippedEvent(PROVIDER); });
    Events::OnRewardedVideoAdShowFailedEvent.Add(this,
                                                 [this](const AdError& error) { AdShowFailedEvent(error, PROVIDER); });
}

void AdSystemRewardVideos::ListenToHouseAds(HouseAds::Notices& notices) {
    notices.started.Add(this, [this] { AdStartedEvent(Source::HOUSE); });
    notices.clicked.Add(this, [this] { SendCorvaneAdEvent(AdInteraction::CLICKED, Source::HOUSE); });
    // A house advert watched to its end earns the reward just as a provider's video does.
    notices.finished.Add(this, [this] { AdRewardedEvent(Source::HOUSE); });
    notices.skipped.Add(this, [this] { AdSkippedEvent(Source::HOUSE); });
    notices.showFailed.Add(this, [this](const AdError& error) { AdShowFailedEvent(error, Source::HOUSE); });
}

std::vector<std::string>
AdSystemRewardVideos::GetWaterfallFromAdsPlacementProvider(const AdPlacementProviderWaterfall& waterfalls) const {
    return waterfalls.reward;
}

AdSchema AdSystemRewardVideos::GetNewAdSchema(Source source) const {
    return AdRewardSchema(GetMediatorName(source), m_currentAdLocation);
}

bool AdSystemRewardVideos::IsProviderReady() const {
    // Reads the location of the current request, so ShowRewardAd must store it before TryShowAd
    // asks.
    return m_adsProvider && m_adsProvider->IsRewardedVideoAvailable(m_currentAdLocation);
}

// Takes its own location because it is asked before a request exists. A house advert that is
// available still has to pass the checks in TryShowXPromoAd, so true does not promise a show.
bool AdSystemRewardVideos::CanShowRewardAd(const std::string& location) const {
    return (m_adsProvider && m_adsProvider->IsRewardedVideoAvailable(location)) || IsHouseAdAvailable();
}

void AdSystemRewardVideos::ShowRewardAd(const std::string& location, Callback<VideoResult> onFinish) {
    m_currentAdLocation = location;
    m_adCallback = std::move(onFinish);
    // The location and callback are already replaced here, so a request under way carries on with
    // the new ones and no second blocker or attempt is started.
    if (std::exchange(m_isUnderWay, true)) {
        return;
    }
    // The blocker goes up before the attempt, so that a start or failure reported during TryShowAd
    // already finds it.
    ShowRewardAdBlocker();
    AdEvents::SendAdStartedShowEvent();
    // With a blocker up, an unfilled slot is not yet a failure: the request stays open while the
    // blocker retries. Without one, nothing would try again, so it ends here.
    if (!TryShowAd() && !m_rewardAdBlocker) {
        Fail(VideoResult::Failed);
    }
}

void AdSystemRewardVideos::ShowProviderAd(const Callback<>& adShowCalledCallback) {
    m_adsProvider->ShowRewardedVideo(m_currentAdLocation, adShowCalledCallback);
}

void AdSystemRewardVideos::RetryRewardVideo() {
    // The blocker can keep a request open even when there is no provider; the retry then does
    // nothing, and the blocker's overtime ends the request.
    if (m_adsProvider && !m_currentAdLocation.empty()) {
        ShowProviderAd({});
    }
}

void AdSystemRewardVideos::ShowRewardAdBlocker() {
    const auto settings = RewardAdBlocker::CurrentSettings();
    const auto popUp = m_delegate ? m_delegate->GetRewardAdBlocker() : nullptr;
    // Without enabled settings and a prefab there is no blocker, and the request gets a single
    // attempt.
    if (!settings || !settings->enabled || !popUp) {
        return;
    }
    m_rewardAdBlocker = PopUpBase::ShowPopup<RewardAdBlocker>(popUp);
    if (m_rewardAdBlocker) {
        m_rewardAdBlocker->Init(this, settings);
    }
}

void AdSystemRewardVideos::RemoveRewardAdBlocker() {
    // The member is emptied before Dismiss, so code that runs during the dismissal sees no
    // blocker.
    if (const Ref<RewardAdBlocker> blocker = std::exchange(m_rewardAdBlocker, nullptr)) {
        blocker->Dismiss();
    }
}

void AdSystemRewardVideos::CallRewardCallback(VideoResult result) {
    // Cleared before the callback, so that the game can ask for another video from inside it.
    // Cleared afterwards, the new request would be taken for one that joins the old.
    m_isUnderWay = false;
    CallGame([&] { m_adCallback.CallOnce(result); });
}

void AdSystemRewardVideos::AdLoadedEvent() {
    if (m_rewardAdBlocker) {
        m_rewardAdBlocker->AdLoaded();
    }
    // Looked up again because AdLoaded can start a retry, and an event from that retry can remove
    // the blocker.
    if (m_rewardAdBlocker && m_rewardAdBlocker->IsFinished()) {
        KillRewardAdBlocker();
    }
}

void AdSystemRewardVideos::AdStartedEvent(Source source) {
    // A simulated house advert must leave the real request alone, so the blocker stays up.
    if (!IsSimulated(source)) {
        OnAdStarted();
        RemoveRewardAdBlocker();
    }
}

void AdSystemRewardVideos::AdRewardedEvent(Source source) {
    SendCorvaneAdEvent(AdInteraction::REWARDED, source);
    if (IsSimulated(source)) {
        return;
    }
    // House adverts do not count towards the watched total.
    if (source == Source::PROVIDER) {
        AdsWatchedTracker::AdWatchedEvent();
    }
    // Announced before the callback, which may change m_currentAdLocation. CallGame keeps a
    // throwing listener from costing the player the reward callback.
    CallGame([this] { AnnounceVideoShown(m_currentAdLocation); });
    CallRewardCallback(VideoResult::Finished);
    OnAdFinished();
}

void AdSystemRewardVideos::AdSkippedEvent(Source source) {
    SendCorvaneAdEvent(AdInteraction::SKIPPED, source);
    if (IsSimulated(source)) {
        return;
    }
    const std::string location = m_currentAdLocation; // the callback may change it
    CallRewardCallback(VideoResult::Skipped);
    OnAdFinished();
    AnnounceVideoShown(location);
}

void AdSystemRewardVideos::AdShowFailedEvent(const AdError& error, Source source) {
    SendCorvaneAdEvent(AdInteraction::FAILED, source);
    if (IsSimulated(source)) {
        return;
    }
    // Being offline ends the request at once, even if the blocker still has time for retries.
    if (error.code == ERROR_CODE_NO_INTERNET) {
        Fail(VideoResult::FailedNoInternet);
        return;
    }
    if (m_rewardAdBlocker) {
        m_rewardAdBlocker->AdShowFailed();
    }
    // A blocker that is not finished keeps the request open. It is looked up again because
    // AdShowFailed may have started a retry that removed it.
    if (!m_rewardAdBlocker || m_rewardAdBlocker->IsFinished()) {
        Fail(VideoResult::Failed);
    }
}

void AdSystemRewardVideos::Fail(VideoResult result) {
    // Must precede the callback: a new request made there puts up its own blocker, which would
    // otherwise be removed here. Dismissal also clears the blocker's delegate, so its OnDestroy
    // does not come back to this method.
    RemoveRewardAdBlocker();
    CallRewardCallback(result);
    OnAdFinished();
    AdEvents::SendAdFailedShowEvent();
}

} // namespace pw
