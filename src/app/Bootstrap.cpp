/*
 * Boots the game's services one step at a time and then passes pause, focus and quit on to those
 * that are running. OnCreate makes the Services and runs the steps in the order of the Step enum,
 * and most steps initialise a service and then install it in Ruzevore for the rest of the game. An
 * exception ends the boot but keeps what was already started. The reached step is the shared
 * state: Has compares against it, so the later callbacks skip services whose step did not
 * complete.
 */
#include "app/Bootstrap.h"

#include "ads/AdsInterface.h"
#include "ads/AdsManager.h"
#include "ads/crosspromotion/CrossPromotionDisplay.h"
#include "ads/crosspromotion/CrossPromotionManager.h"
#include "ads/crosspromotion/ui/CrossPromotionWidgets.h"
#include "ads/xpromo/XPromoManager.h"
#include "analytics/AnalyticsManager.h"
#include "analytics/attribution/AttributionManager.h"
#include "backend/BackendServices.h"
#include "backend/ServerInterface.h"
#include "backend/economy/MarketInterface.h"
#include "backend/settings/GameSettingsInterface.h"
#include "backend/settings/GameSettingsManager.h"
#include "base/EnumNames.h"
#include "base/Log.h"
#include "core/CoreServices.h"
#include "core/Ruzevore.h"
#include "core/audio/AudioInterface.h"
#include "core/audio/AudioManager.h"
#include "core/consent/GDPRInterface.h"
#include "core/consent/GDPRManager.h"
#include "core/debug/Debugger.h"
#include "core/device/AppDelegateLoudspeaker.h"
#include "core/events/CoreEvents.h"
#include "core/haptics/HapticsManager.h"
#include "core/input/CoreInputInterface.h"
#include "core/loading/BVLoadManager.h"
#include "core/loading/GameCoreInterface.h"
#include "core/loading/SplashScreenInterface.h"
#include "core/localisation/TextManager.h"
#include "core/rating/RatingInterface.h"
#include "core/rating/RatingsManager.h"
#include "core/save/SaveDataInterface.h"
#include "core/scene/PersistentObject.h"
#include "core/ui/CoreUIInterface.h"
#include "engine/fields/Fields.h"
#include "engine/ui/Canvas.h"
#include "platform/Device.h"
#include "platform/KeyValueStore.h"
#include "platform/Platform.h"

namespace pw {

namespace {

Static<Ref<Bootstrap>> s_instance;

void AskForStorageOnce() {
    constexpr std::string_view PERMISSIONS_ASKED = "permissions_asked";
    const Platform& platform = Platform::Get();
    if (platform.preferences.GetInt(PERMISSIONS_ASKED) == 0 &&
        !platform.device.HasPermission(Device::STORAGE_PERMISSION)) {
        // Recorded before the request, so the player is not asked again on a later launch,
        // whatever the answer. If the permission is already there, nothing is recorded.
        platform.preferences.SetInt(PERMISSIONS_ASKED, 1);
        platform.device.RequestPermission(Device::STORAGE_PERMISSION);
    }
}

} // namespace

// Members are destroyed in reverse order, so core goes last, after the services that were built on
// it. Core and backend are optional because they need arguments that exist only when their step
// runs; the others are built empty and initialised later.
struct Bootstrap::Services {
    std::optional<CoreServices> core;
    BVLoadManager load;
    std::optional<BackendServices> backend;
    GameSettingsManager settings;
    AnalyticsManager analytics;
    GDPRManager consent;
    AttributionManager attribution;
    TextManager texts;
    // A persistent scene object, referred to here but created in its step, unlike the managers
    // held by value.
    Ref<AdsManager> ads;
    std::unique_ptr<XPromoManager> houseAds;
    CrossPromotionManager crossPromotion;
    CrossPromotionDisplay crossPromotionDisplay;
    MarketManager market;
    RatingsManager ratings;
    AudioManager audio;
    /// The first step that has not run to its end.
    Step reached = Step::CORE;
};

PW_REGISTER(Bootstrap);

// Ties each name to the member it fills. A name must stay as it is for as long as scene data uses
// it.
void Bootstrap::Describe(Fields<Bootstrap>& fields) {
    fields.Add("coreUIInterface", &Bootstrap::m_coreUIInterface);
    fields.Add("inputInterface", &Bootstrap::m_inputInterface);
    fields.Add("serverInterface", &Bootstrap::m_serverInterface);
    fields.Add("saveDataInterface", &Bootstrap::m_saveDataInterface);
    fields.Add("adsInterface", &Bootstrap::m_adsInterface);
    fields.Add("crossPromotionInterface", &Bootstrap::m_crossPromotionInterface);
    fields.Add("audioInterface", &Bootstrap::m_audioInterface);
    fields.Add("gdprInterface", &Bootstrap::m_gdprInterface);
    fields.Add("gameSettingsInterface", &Bootstrap::m_gameSettingsInterface);
    fields.Add("marketInterface", &Bootstrap::m_marketInterface);
    fields.Add("ratingInterface", &Bootstrap::m_ratingInterface);
    fields.Add("gameCoreInterface", &Bootstrap::m_gameCoreInterface);
    fields.Add("sceneExecutionOrder", &Bootstrap::m_sceneExecutionOrder);
}

Bootstrap::Bootstrap() = default;
// Defined here rather than in the class, because Services is a complete type only in this file and
// deleting it needs that.
Bootstrap::~Bootstrap() = default;

void Bootstrap::OnCreate() {
    // A second Bootstrap, as when its scene is loaded again, removes itself. It never gets any
    // Services, so Has is false for all its steps.
    if (*s_instance) {
        Object().DestroyImmediate();
        return;
    }
    *s_instance = this;
    Object().KeepAcrossScenes();
    Debugger::Init();
    m_services = std::make_unique<Services>();
    // The step is a reference to the reached field, so progress is recorded as the loop moves on.
    // If ADS throws, reached stays at ADS: SPLASH counts as done, ADS and all after it do not.
    for (Step& step = m_services->reached; step != Step::DONE; step = static_cast<Step>(static_cast<int>(step) + 1)) {
        try {
            Run(step);
        } catch (const std::exception& fault) {
            Log::Error("{}: the boot stopped at its step {}: {}", Object().Path(), EnumName(step), fault.what());
            return;
        }
    }
}

bool Bootstrap::Has(Step step) const {
    // The comparison is strict, so the step now running does not count as done. This relies on the
    // enum's values following the boot order.
    return m_services && static_cast<int>(step) < static_cast<int>(m_services->reached);
}

void Bootstrap::Run(Step step) {
    Services& services = *m_services;
    switch (step) {
    case Step::CORE:
        services.core.emplace(
            CoreServices::Setup{m_saveDataInterface, m_coreUIInterface, m_inputInterface, Object().Parent()});
        AppDelegateLoudspeaker::ReceivedMemoryWarning.Add(this, [] { Resources::ReleaseUnused(); });
        break;
    case Step::GAME_CORE: {
        const Ref<Canvas> canvas = Ruzevore::Core()->GetCanvas();
        // There may be no canvas, and then null is passed for its object.
        services.load.Initialise(m_gameCoreInterface, canvas ? &canvas->Object() : nullptr);
        Ruzevore::InitialiseGameCoreRuzevore(services.load);
        break;
    }
    case Step::BACKEND:
        // Both kinds of documents are registered before the back-end is built.
        XPromoManager::RegisterDocuments();
        CrossPromotionManager::RegisterDocuments();
        services.backend.emplace(m_serverInterface);
        break;
    case Step::SETTINGS:
        services.settings.Initialise(m_gameSettingsInterface);
        Ruzevore::InitialiseGameSettingsRuzevore(services.settings);
        break;
    case Step::ANALYTICS:
        services.analytics.Initialize();
        Ruzevore::InitialiseAnalyticsRuzevore(services.analytics);
        break;
    case Step::CONSENT:
        services.consent.Initialise(m_gdprInterface);
        Ruzevore::InitialiseGDPRRuzevore(services.consent);
        break;
    // Must follow core, back-end, settings, analytics and consent, since the provider reads the
    // use stats, player, settings and consent and logs an event while it initialises.
    case Step::ATTRIBUTION: services.attribution.CreateAttributionProvider(); break;
    case Step::LOCALISATION:
        services.texts.Initialise();
        Ruzevore::InitialiseLocalisationRuzevore(services.texts);
        break;
    case Step::LOCAL_NOTIFICATIONS: services.core->localPushNotification.Initialise(); break;
    case Step::SPLASH:
        if (const Ref<SplashScreenInterface> splash = GetComponent<SplashScreenInterface>()) {
            splash->Initialise();
        } else {
            // With no splash screen the completed event is sent at once, so that whatever waits
            // for it is not held up.
            CoreEvents::SendOnSplashScreenCompleted();
        }
        break;
    case Step::ADS:
        services.ads = CreatePersistent<AdsManager>("AdsManager", Object().Parent());
        // Made before the ads manager is initialised, which receives a pointer to it. It needs the
        // server from the BACKEND step.
        services.houseAds = std::make_unique<XPromoManager>(*Ruzevore::Server());
        services.ads->Initialise(m_adsInterface, m_adsInterface, services.houseAds.get());
        Ruzevore::InitialiseAdsRuzevore(*services.ads);
        break;
    case Step::CROSS_PROMOTION:
        services.crossPromotion.Initialise();
        // The display gets a pointer to the manager, which is initialised first. Both live in
        // Services, so neither is moved or freed while the other is in use.
        services.crossPromotionDisplay.Initialise(m_crossPromotionInterface, &services.crossPromotion);
        Ruzevore::InitialiseCrossPromotionRuzevore(services.crossPromotionDisplay);
        break;
    case Step::ECONOMY:
        // Installed first, so that its own start can already reach it.
        Ruzevore::InitialiseMarketRuzevore(services.market);
        services.market.Initialise(m_marketInterface);
        break;
    case Step::RATING:
        services.ratings.Initialise(m_ratingInterface);
        Ruzevore::InitialiseRatingRuzevore(services.ratings);
        break;
    case Step::AUDIO:
        services.audio.Initialise(m_audioInterface);
        Ruzevore::InitialiseAudioRuzevore(services.audio);
        break;
    case Step::HAPTICS: {
        // Not kept in Services: the object persists by itself and is reached through Ruzevore.
        HapticsManager& haptics = *CreatePersistent<HapticsManager>("Haptics", Object().Parent());
        haptics.Initialise();
        Ruzevore::InitialiseHapticsRuzevore(haptics);
        break;
    }
    // The ads manager is told separately, once the services that start after it are up as well.
    case Step::CORE_INITIALISATION_COMPLETED: services.ads->CoreInitialisationCompleted(); break;
    case Step::START_UP_LIST:
        // The listed objects are switched on last and in list order, so that their own start can
        // use the services set up above.
        for (const Ref<SceneObject>& object : m_sceneExecutionOrder) {
            object->SetActive(true);
        }
        break;
    case Step::DONE: break;
    }
}

void Bootstrap::OnStart() {
    Ruzevore::CrossPromotion()->TryShowCrossPromotionBootInterstitial();
    AskForStorageOnce();
}

void Bootstrap::OnApplicationPause(bool paused) {
    if (Has(Step::ANALYTICS)) {
        // Told before the others, so that a provider that heeds it, as FirehoseProvider does,
        // gathers the events logged by the handlers below instead of posting full batches.
        m_services->analytics.AppSuspendHasBegun(paused);
    }
    CoreEvents::SendHighPriorityOnApplicationPauseEvent(paused);
    if (Has(Step::CORE)) {
        // Use stats come before attribution and analytics, so that those two find session figures
        // that already take in this change.
        m_services->core->useStatsManager.DoOnApplicationPause(paused);
    }
    if (Has(Step::ATTRIBUTION)) {
        m_services->attribution.DoOnApplicationPause(paused);
    }
    if (Has(Step::ANALYTICS)) {
        m_services->analytics.DoOnApplicationPause(paused);
    }
    if (Has(Step::CORE)) {
        // Follows use stats, attribution and analytics, so that what they store on a pause is
        // there by now.
        m_services->core->saveDataManager.DoOnApplicationPause(paused);
    }
    // The step may have run and the object still be gone, as it belongs to the scene system, so
    // the reference is checked too.
    if (Has(Step::ADS) && m_services->ads) {
        m_services->ads->DoOnApplicationPause(paused);
    }
    if (Has(Step::SETTINGS)) {
        m_services->settings.DoOnApplicationPause(paused);
    }
    if (Has(Step::CONSENT)) {
        m_services->consent.DoOnApplicationPause(paused);
    }
    if (Has(Step::BACKEND)) {
        // The server is the last service to hear of it, after those that may still add requests to
        // its queue.
        m_services->backend->GetServer().DoOnApplicationPause(paused);
    }
    CoreEvents::SendLowPriorityOnApplicationPauseEvent(paused);
}

void Bootstrap::OnApplicationFocus(bool focused) {
    // This step comes after CORE, so core is sure to hold a value here.
    if (Has(Step::LOCAL_NOTIFICATIONS)) {
        m_services->core->localPushNotification.DoOnApplicationFocus(focused);
    }
}

void Bootstrap::OnApplicationQuit() {
    if (Has(Step::ANALYTICS)) {
        // Quitting counts as a suspend, so events logged from here on wait for the flush below.
        m_services->analytics.AppSuspendHasBegun(true);
    }
    CoreEvents::SendHighPriorityOnApplicationQuitEvent();
    if (Has(Step::CORE)) {
        m_services->core->saveDataManager.DoOnApplicationQuit();
    }
    if (Has(Step::ANALYTICS)) {
        // The flush must come before the server's quit handler, since a batch leaves as a request
        // in the server's queue.
        m_services->analytics.FlushSession();
    }
    if (Has(Step::BACKEND)) {
        m_services->backend->GetServer().DoOnApplicationQuit();
    }
    CoreEvents::SendLowPriorityOnApplicationQuitEvent();
}

} // namespace pw
