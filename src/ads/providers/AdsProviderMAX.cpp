/*
 * Adapts the platform's mediation service to the provider interface by handing calls on to one
 * unit per format. The units come into being in OnSDKInitialised, so until the service is up a
 * query answers false, empty or unknown and a command on a unit does nothing. Consent goes
 * straight to the service and needs no unit. The two full-screen units each hold a record of their
 * pending advert, from which the ID and the revenue are read.
 */
#include "ads/providers/AdsProviderMAX.h"

#include "core/Ruzevore.h"
#include "platform/Deployment.h"
#include "platform/Platform.h"

namespace pw {

// The handler is added before Initialise is called, so that a notice raised during that call still
// finds it.
void AdsProviderMAX::Init(SceneObject& /*parentObject*/) {
    const Platform& platform = Platform::Get();
    platform.adMediation.Initialised().Add(this, &AdsProviderMAX::OnSDKInitialised);
    platform.adMediation.Initialise(platform.deployment.mediationKey);
}

// The units talk to the service from their constructors, where the full-screen ones start a load
// and the banner is created, so they must not be made before this notice.
void AdsProviderMAX::OnSDKInitialised() {
    if (ProvidingInterstitial()) {
        m_interstitialsProvider = std::make_unique<MAXInterstitialsProvider>();
    }
    if (ProvidingRewardVideo()) {
        m_rewardVideosProvider = std::make_unique<MAXRewardVideosProvider>();
    }
    if (ProvidingBanner()) {
        m_bannersProvider = std::make_unique<MAXBannersProvider>();
    }
}

// The records need the pauses to keep them out of the load time. The banner unit has no lasting
// record, so it is not told.
void AdsProviderMAX::HandleApplicationPause(bool isPaused) {
    if (m_interstitialsProvider) {
        m_interstitialsProvider->PendingImpressionData().HandleApplicationPause(isPaused);
    }
    if (m_rewardVideosProvider) {
        m_rewardVideosProvider->PendingImpressionData().HandleApplicationPause(isPaused);
    }
}

void AdsProviderMAX::SetConsent(bool /*consented*/) {
    if (Ruzevore::GDPR()->HasAnsweredGDPR()) {
        Platform::Get().adMediation.SetHasUserConsent(Ruzevore::GDPR()->HasGivenConsent());
    }
}

bool AdsProviderMAX::IsInterstitialReady() const {
    return m_interstitialsProvider && m_interstitialsProvider->IsReady();
}

bool AdsProviderMAX::IsRewardedVideoAvailable(const std::string& /*location*/) const {
    return m_rewardVideosProvider && m_rewardVideosProvider->IsReady();
}

// The callback runs only if an advert is ready, and before the show is asked for. A caller can
// thus tell a request that went out from one that was dropped.
void AdsProviderMAX::ShowInterstitial(const std::string& location, const Callback<>& adShowCalledCallback) {
    if (IsInterstitialReady()) {
        adShowCalledCallback();
        m_interstitialsProvider->ShowAd(location);
    }
}

void AdsProviderMAX::ShowRewardedVideo(const std::string& location, const Callback<>& adShowCalledCallback) {
    if (IsRewardedVideoAvailable(location)) {
        adShowCalledCallback();
        m_rewardVideosProvider->ShowAd(location);
    }
}

// Every format but REWARDED reads the interstitial record, BANNER included. The ID is also empty
// while the advert is still loading, since the record gets one on load.
std::string AdsProviderMAX::GetPendingAdUniqueID(AdFormat format) const {
    const auto* record = format == AdFormat::REWARDED ? PendingRVImpressionData() : PendingIntImpressionData();
    return record ? record->GetAdUniqueID() : "";
}

double AdsProviderMAX::GetPendingRevenue(AdFormat format) const {
    const auto* record = format == AdFormat::REWARDED ? PendingRVImpressionData() : PendingIntImpressionData();
    return record ? record->GetRevenue() : MAXImpressionDataWrapper::UNKNOWN_REVENUE;
}

// The pointer leads into the unit's own record, which is reset in place for the next advert. Read
// it before the unit moves on rather than keeping it.
const MAXImpressionDataWrapper* AdsProviderMAX::PendingIntImpressionData() const {
    return m_interstitialsProvider ? &m_interstitialsProvider->PendingImpressionData() : nullptr;
}

const MAXImpressionDataWrapper* AdsProviderMAX::PendingRVImpressionData() const {
    return m_rewardVideosProvider ? &m_rewardVideosProvider->PendingImpressionData() : nullptr;
}

void AdsProviderMAX::LoadBanner() {
    if (m_bannersProvider) {
        m_bannersProvider->ShowAds();
    }
}

// Hides the banner but keeps the unit, so a later LoadBanner can show the same one again.
void AdsProviderMAX::DestroyBanner() {
    if (m_bannersProvider) {
        m_bannersProvider->StopAds();
    }
}

void AdsProviderMAX::SetBannerPosition(BannerPosition position) {
    if (m_bannersProvider) {
        m_bannersProvider->SetBannerPosition(position);
    }
}

void AdsProviderMAX::SetBannerBackgroundColor(Color color) {
    if (m_bannersProvider) {
        m_bannersProvider->SetBannerBackgroundColor(color);
    }
}

} // namespace pw
