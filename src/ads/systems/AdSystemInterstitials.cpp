/*
 * Takes a request for an interstitial from the first check to the game's callback.
 * TryToShowInterstitial stores the callback and location and asks for a show; from then on the
 * notices of the provider or the house adverts drive it. Refusal, failure, finish and the clear
 * pop-up all end in CallInterstitialCallback, which empties m_adCallback, so a stored callback is
 * handed over once. Simulated adverts are reported to analytics but leave the game's state alone.
 */
#include "ads/systems/AdSystemInterstitials.h"

#include "ads/AdsWatchedTracker.h"
#include "ads/ui/ClearInterstitialPopUp.h"
#include "core/Ruzevore.h"
#include "core/events/AdEvents.h"
#include "core/save/KitBuckets.h"
#include "core/scene/CoroutineHelper.h"
#include "settings/ads/AdPlacementProviderWaterfall.h"

namespace pw {

AdSystemInterstitials::AdSystemInterstitials()
    : FullScreenAdSystem({.id = AdFormat::INTERSTITIAL,
                          .systemName = "Interstitials",
                          .rejectedName = "Fullscreen",
                          .adUnitType = AD_UNIT_TYPE_INTERSTITIAL,
                          .houseIdPrefix = "XPromoInt"}) {}

// The provider's events are static, so they are listened to even without a provider. The house
// notices belong to an object and need one.
void AdSystemInterstitials::Initialise(Ref<AdsProviderBase> adsProvider, Ref<HouseAds> houseAds, Ref<IDelegate> del) {
    AdSystemBase::Initialise(adsProvider, houseAds);
    m_delegate = del;
    ListenToProvider();
    if (houseAds) {
        ListenToHouseAds(houseAds->interstitialNotices);
    }
}

void AdSystemInterstitials::ListenToProvider() {
    using Events = AdsProviderBase;
    using enum Source;
    // A failed load also releases a game that is waiting, without a failed-show event.
    Events::OnInterstitialAdLoadFailedEvent.Add(this, &AdSystemInterstitials::CallInterstitialCallback);
    Events::OnInterstitialAdStartedEvent.Add(this, [this] { AdStartedEvent(PROVIDER); });
    Events::OnInterstitialAdShowFailedEvent.Add(this, [this] { AdShowFailedEvent(PROVIDER); });
    Events::OnInterstitialAdClickedEvent.Add(this, [this] { SendCorvaneAdEvent(AdInteraction::CLICKED, PROVIDER); });
    Events::OnInterstitialAdFinishedEvent.Add(this, [this] { AdFinishedEvent(PROVIDER); });
}

void AdSystemInterstitials::ListenToHouseAds(HouseAds::Notices& notices) {
    notices.started.Add(this, [this] { AdStartedEvent(Source::HOUSE); });
    notices.showFailed.Add(this, [this] { AdShowFailedEvent(Source::HOUSE); });
    notices.clicked.Add(this, [this] { SendCorvaneAdEvent(AdInteraction::CLICKED, Source::HOUSE); });
    notices.finished.Add(this, [this] { AdFinishedEvent(Source::HOUSE); });
}

std::vector<std::string>
AdSystemInterstitials::GetWaterfallFromAdsPlacementProvider(const AdPlacementProviderWaterfall& waterfalls) const {
    return waterfalls.interstitial;
}

AdSchema AdSystemInterstitials::GetNewAdSchema(Source source) const {
    return AdInterstitialSchema(GetMediatorName(source), m_currentAdLocation);
}

// An empty location has no placement to be capped, so readiness alone decides.
bool AdSystemInterstitials::HasProviderAdFor(const std::string& location) const {
    return IsProviderReady() && (location.empty() || !m_adsProvider->IsInterstitialPlacementCapped(location));
}

// Looks at the provider alone, whereas TryToShowInterstitial also accepts a house advert. False
// here therefore does not rule out a show.
bool AdSystemInterstitials::CanShowIntersitial(const std::string& location) const {
    std::string_view cause;
    return m_adsCheckCanShow.CanShowInterstitialAtLocation(location, cause) && HasProviderAdFor(location);
}

void AdSystemInterstitials::TryToShowInterstitial(const std::string& location, Callback<> onFinish) {
    // Stored before the checks, since Refuse answers through it.
    m_adCallback = std::move(onFinish);
    if (std::string_view cause; !m_adsCheckCanShow.CanShowInterstitialAtLocation(location, cause)) {
        Refuse(cause);
        return;
    }
    // Set after the check, so a request barred there leaves the location that reports of an
    // earlier advert use.
    m_currentAdLocation = location;
    if (!HasProviderAdFor(location) && !IsHouseAdAvailable()) {
        Refuse("PROVIDER_NOT_READY");
        return;
    }
    AdEvents::SendAdStartedShowEvent();
    // The pop-up is for a game that waits for an answer, so without a callback there is none. Its
    // wait starts before TryShowAd, so that a start or a failure within that call can still stop
    // it.
    if (m_adCallback) {
        m_interstitialClearPopUpCoroutine.Stop();
        m_interstitialClearPopUpCoroutine = CoroutineHelper::Run(WaitToShowClearPopUp());
    }
    // The started event has gone out already, so a show that did not come about must be closed
    // with the failed one.
    if (!TryShowAd()) {
        Fail();
    }
}

void AdSystemInterstitials::ShowProviderAd(const Callback<>& adShowCalledCallback) {
    m_adsProvider->ShowInterstitial(m_currentAdLocation, adShowCalledCallback);
}

void AdSystemInterstitials::Refuse(std::string_view cause) {
    ReportRejection(cause);
    CallInterstitialCallback();
}

// Offers a way on if the advert does not start in time: closing the pop-up calls the game. Without
// a delegate or a prefab there is no pop-up, and the request is left to the notices.
Routine AdSystemInterstitials::WaitToShowClearPopUp() {
    if (const auto popUp = m_delegate ? m_delegate->GetInterstitialClearPrefab() : nullptr) {
        co_await Seconds(INTERSTITIAL_CLEAR_POP_UP_WAIT_TIME);
        m_clearInterstitialPopUp = PopUpBase::ShowPopup<ClearInterstitialPopUp>(
            popUp, {this, &AdSystemInterstitials::CallInterstitialCallback});
    }
}

void AdSystemInterstitials::ClearInterstitialClearPopUp() {
    m_interstitialClearPopUpCoroutine.Stop();
    // The pointer is emptied before the close, which leads back here; the second pass then finds
    // null and ends.
    if (std::exchange(m_clearInterstitialPopUp, nullptr)) {
        ClearInterstitialPopUp::ClosePopUp();
    }
}

void AdSystemInterstitials::CallInterstitialCallback() {
    // Taken out first: closing the pop-up leads back here, and the callback may make a request of its own.
    const Callback<> callback = std::exchange(m_adCallback, {});
    ClearInterstitialClearPopUp();
    CallGame(callback);
}

// The flag set by OnAdStarted makes a banner's wait hold off until the advert is over.
void AdSystemInterstitials::AdStartedEvent(Source source) {
    if (!IsSimulated(source)) {
        OnAdStarted();
        ClearInterstitialClearPopUp();
    }
}

void AdSystemInterstitials::AdShowFailedEvent(Source source) {
    if (!IsSimulated(source)) {
        Fail();
    }
}

// The game is called before the flag falls and before the event goes out, the same order as after
// a finished advert.
void AdSystemInterstitials::Fail() {
    CallInterstitialCallback();
    OnAdFinished();
    AdEvents::SendAdFailedShowEvent();
}

void AdSystemInterstitials::AdFinishedEvent(Source source) {
    // Sent before the callback, because the schema reads m_currentAdLocation, which a new request
    // from the callback could replace.
    SendCorvaneAdEvent(AdInteraction::CLOSED, source);
    if (IsSimulated(source)) {
        return;
    }
    // A house advert does not count for the tracker, but it does add to the saved total below. One
    // provider advert and one house advert give 1 there and 2 in the save.
    if (source == Source::PROVIDER) {
        AdsWatchedTracker::AdWatchedEvent();
    }
    CoreAccess& saves = *Ruzevore::Core();
    saves.SetInt(BucketUseStats::INTERSTITIALS_WATCHED, saves.GetInt(BucketUseStats::INTERSTITIALS_WATCHED) + 1);

    const std::string location = m_currentAdLocation; // the callback may change it
    CallInterstitialCallback();
    OnAdFinished();
    AdEvents::SendInterstitialAdShownEvent(location);
    AdEvents::SendAdShownEvent(location);
}

} // namespace pw
