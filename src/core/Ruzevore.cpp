#include "core/Ruzevore.h"

#include "base/Statics.h"
#include "core/CoreServices.h"
#include "core/consent/GDPRManager.h"
#include "core/localisation/TextManager.h"

namespace pw {
namespace {

/// The one access of each type. For a service of a higher folder it is the stand-in that gives the defaults.
template <class Access>
Static<Access> s_access;

template <class Access>
Static<Ref<Access>> s_installed;

template <class Access>
Access* InstalledOrDefault() {
    Access* installed = *s_installed<Access>;
    return installed ? installed : &*s_access<Access>;
}

template <class Service>
void Install(Ref<Service>& slot, Service& service) {
    // A second service is ignored without a word while the first is alive. Once the first is gone
    // the slot is empty and can be filled again.
    if (!slot) {
        slot = service;
    }
}

} // namespace

AdsAccess* Ruzevore::Ads() {
    return InstalledOrDefault<AdsAccess>();
}

AnalyticsAccess* Ruzevore::Analytics() {
    return InstalledOrDefault<AnalyticsAccess>();
}

// The address is the same before and after installation, since only m_manager inside the access
// changes. This holds for each getter that returns s_access directly.
AudioAccess* Ruzevore::Audio() {
    return &*s_access<AudioAccess>;
}

CoreAccess* Ruzevore::Core() {
    return &*s_access<CoreAccess>;
}

CrossPromotionAccess* Ruzevore::CrossPromotion() {
    return InstalledOrDefault<CrossPromotionAccess>();
}

GDPRAccess* Ruzevore::GDPR() {
    return &*s_access<GDPRAccess>;
}

GameCoreAccess* Ruzevore::GameCore() {
    return &*s_access<GameCoreAccess>;
}

GameSettingsAccess* Ruzevore::GameSettings() {
    return InstalledOrDefault<GameSettingsAccess>();
}

HapticsAccess* Ruzevore::Haptics() {
    return &*s_access<HapticsAccess>;
}

LocalisationAccess* Ruzevore::Localisation() {
    return &*s_access<LocalisationAccess>;
}

MarketAccess* Ruzevore::Market() {
    return InstalledOrDefault<MarketAccess>();
}

RatingAccess* Ruzevore::Rating() {
    return &*s_access<RatingAccess>;
}

ServerAccess* Ruzevore::Server() {
    return InstalledOrDefault<ServerAccess>();
}

void Ruzevore::InitialiseAudioRuzevore(AudioManager& audioManager) {
    Install(Audio()->m_manager, audioManager);
}

void Ruzevore::InitialiseCoreRuzevore(CoreServices& services) {
    // The slot refers to the services but does not own them, so the caller must keep them alive.
    Install(Core()->m_manager, services);
}

void Ruzevore::InitialiseGDPRRuzevore(GDPRManager& gdprManager) {
    Install(GDPR()->m_manager, gdprManager);
}

void Ruzevore::InitialiseGameCoreRuzevore(BVLoadManager& loadManager) {
    // Both members are set under one check. A repeated call would otherwise put a fresh
    // ProgressManager in place of the one in use.
    if (!GameCore()->IsInstalled()) {
        GameCore()->m_manager = loadManager;
        GameCore()->m_progressManager = ProgressManager();
    }
}

void Ruzevore::InitialiseHapticsRuzevore(HapticsManager& hapticsManager) {
    Install(Haptics()->m_manager, hapticsManager);
}

void Ruzevore::InitialiseLocalisationRuzevore(TextManager& textManager) {
    Install(Localisation()->m_manager, textManager);
}

void Ruzevore::InitialiseRatingRuzevore(RatingsManager& ratingsManager) {
    Install(Rating()->m_manager, ratingsManager);
}

void Ruzevore::InitialiseServerRuzevore(ServerAccess& server) {
    Install(*s_installed<ServerAccess>, server);
}

void Ruzevore::InitialiseGameSettingsRuzevore(GameSettingsAccess& gameSettingsManager) {
    Install(*s_installed<GameSettingsAccess>, gameSettingsManager);
}

void Ruzevore::InitialiseAnalyticsRuzevore(AnalyticsAccess& analyticsManager) {
    Install(*s_installed<AnalyticsAccess>, analyticsManager);
}

void Ruzevore::InitialiseAdsRuzevore(AdsAccess& adsManager) {
    Install(*s_installed<AdsAccess>, adsManager);
}

void Ruzevore::InitialiseCrossPromotionRuzevore(CrossPromotionAccess& crossPromotionDisplay) {
    Install(*s_installed<CrossPromotionAccess>, crossPromotionDisplay);
}

void Ruzevore::InitialiseMarketRuzevore(MarketAccess& marketManager) {
    Install(*s_installed<MarketAccess>, marketManager);
}

} // namespace pw
