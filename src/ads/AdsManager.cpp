/*
 * Connects the ad formats to their providers and passes on the game's requests, the player's
 * consent and the application's life cycle. Initialise comes first, since it fills the provider
 * map; until then the loops over that map do nothing. Requests to show an advert go to the system
 * of that format, while pauses, frames and consent go straight to the providers.
 */
#include "ads/AdsManager.h"

#include "ads/providers/AdsProviderChecker.h"
#include "ads/providers/AdsProviderMAX.h"
#include "base/Log.h"
#include "core/events/GDPREvents.h"
#include "engine/fields/Fields.h"
#include "engine/scene/Time.h"

namespace pw {

PW_REGISTER(AdsManager);

void AdsManager::Initialise(Ref<AdSystemRewardVideos::IDelegate> rvDel, Ref<AdSystemInterstitials::IDelegate> intDel,
                            Ref<HouseAds> houseAds) {
    m_intsSystem.Initialise(ProviderFor(m_intsSystem), houseAds, intDel);
    m_rvsSystem.Initialise(ProviderFor(m_rvsSystem), houseAds, rvDel);
    m_bannersSystem.Initialise(ProviderFor(m_bannersSystem), houseAds);
    GDPREvents::GDPRCanTrackEvent.Add(this, &AdsManager::SetConsent);
}

Ref<AdsProviderBase> AdsManager::ProviderFor(const AdSystemBase& system) {
    const std::optional<std::string> name = AdsProviderChecker::GetAvailableProvider(system.GetProvidersWaterfall());
    // An empty result also differs from the name, so a waterfall with no available provider ends
    // here too, and its system is initialised with null.
    if (name != AdsProviderMAX::PROVIDER_NAME) {
        return nullptr;
    }
    // The first format to ask inserts an empty slot and fills it; later ones find the same
    // provider, so Init runs once. The map keeps ownership and callers get a reference.
    std::unique_ptr<AdsProviderBase>& provider = m_providers[AdsProviderMAX::PROVIDER_NAME];
    if (!provider) {
        provider = std::make_unique<AdsProviderMAX>();
        provider->Init(Object());
    }
    return provider.get();
}

void AdsManager::CoreInitialisationCompleted() {
    m_intsSystem.CoreInitialisationCompleted();
    m_rvsSystem.CoreInitialisationCompleted();
    m_bannersSystem.CoreInitialisationCompleted();
}

void AdsManager::TryToShowInterstitial(const std::string& location, Callback<> onFinish) {
    m_intsSystem.TryToShowInterstitial(location, std::move(onFinish));
}

void AdsManager::ShowRewardAdAd(const std::string& location, Callback<VideoResult> onFinish) {
    m_rvsSystem.ShowRewardAd(location, std::move(onFinish));
}

void AdsManager::SetConsent(bool canTrack) {
    for (const auto& [name, provider] : m_providers) {
        // Caught inside the loop, so that one provider's failure does not keep the consent from
        // the others.
        try {
            provider->SetConsent(canTrack);
        } catch (const std::exception& fault) {
            Log::Warning("the advert provider {} did not take the player's consent: {}", name, fault.what());
        }
    }
}

void AdsManager::DoOnApplicationPause(bool isPaused) {
    for (const auto& [name, provider] : m_providers) {
        provider->HandleApplicationPause(isPaused);
    }
}

void AdsManager::OnEnable() {
    for (const auto& [name, provider] : m_providers) {
        provider->HandleEnable();
    }
}

void AdsManager::OnDisable() {
    for (const auto& [name, provider] : m_providers) {
        provider->HandleDisable();
    }
}

void AdsManager::OnUpdate() {
    for (const auto& [name, provider] : m_providers) {
        // Unscaled time lets the providers' clocks run on while the game's time is slowed or
        // stopped.
        provider->HandleFrame(Time::UnscaledDeltaTime());
    }
}

} // namespace pw
