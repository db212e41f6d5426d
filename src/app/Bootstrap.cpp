#include "app/Bootstrap.h"

#include "ads/AdsInterface.h"
#include "ads/AdsManager.h"
#include "analytics/AnalyticsManager.h"
#include "analytics/attribution/AttributionManager.h"
#include "backend/BackendServices.h"
#include "backend/ServerInterface.h"
#include "backend/economy/MarketInterface.h"
#include "backend/settings/GameSettingsInterface.h"
#include "backend/settings/GameSettingsManager.h"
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
        platform.preferences.SetInt(PERMISSIONS_ASKED, 1);
        platform.device.RequestPermission(Device::STORAGE_PERMISSION);
    }
}

} // namespace

struct Bootstrap::Services {
    std::optional<CoreServices> core;
    BVLoadManager load;
    std::optional<BackendServices> backend;
    GameSettingsManager settings;
    AnalyticsManager analytics;
    GDPRManager consent;
    AttributionManager attribution;
    TextManager texts;
    Ref<AdsManager> ads;
    MarketManager market;
    RatingsManager ratings;
    AudioManager audio;
};

PW_REGISTER(Bootstrap);

void Bootstrap::Describe(Fields<Bootstrap>& fields) {
    fields.Add("coreUIInterface", &Bootstrap::m_coreUIInterface);
    fields.Add("inputInterface", &Bootstrap::m_inputInterface);
    fields.Add("serverInterface", &Bootstrap::m_serverInterface);
    fields.Add("saveDataInterface", &Bootstrap::m_saveDataInterface);
    fields.Add("adsInterface", &Bootstrap::m_adsInterface);
    fields.Add("audioInterface", &Bootstrap::m_audioInterface);
    fields.Add("gdprInterface", &Bootstrap::m_gdprInterface);
    fields.Add("gameSettingsInterface", &Bootstrap::m_gameSettingsInterface);
    fields.Add("marketInterface", &Bootstrap::m_marketInterface);
    fields.Add("ratingInterface", &Bootstrap::m_ratingInterface);
    fields.Add("gameCoreInterface", &Bootstrap::m_gameCoreInterface);
    fields.Add("sceneExecutionOrder", &Bootstrap::m_sceneExecutionOrder);
}

Bootstrap::Bootstrap() = default;
Bootstrap::~Bootstrap() = default;

void Bootstrap::OnCreate() {
    if (*s_instance) {
        Object().DestroyImmediate();
        return;
    }
    *s_instance = this;
    Object().KeepAcrossScenes();
    Debugger::Init();
    m_services = std::make_unique<Services>();
    StartCore();
    StartOnlineServices();
    StartSplash();
    StartAdverts();
    StartPlayerServices();
    m_services->ads->CoreInitialisationCompleted();
    for (const Ref<SceneObject>& object : m_sceneExecutionOrder) {
        object->SetActive(true);
    }
}

void Bootstrap::StartCore() {
    m_services->core.emplace(
        CoreServices::Setup{m_saveDataInterface, m_coreUIInterface, m_inputInterface, Object().Parent()});
    AppDelegateLoudspeaker::ReceivedMemoryWarning.Add(this, [] { Resources::ReleaseUnused(); });
    const Ref<Canvas> canvas = Ruzevore::Core()->GetCanvas();
    m_services->load.Initialise(m_gameCoreInterface, canvas ? &canvas->Object() : nullptr);
    Ruzevore::InitialiseGameCoreRuzevore(m_services->load);
}

void Bootstrap::StartOnlineServices() {
    m_services->backend.emplace(m_serverInterface);
    m_services->settings.Initialise(m_gameSettingsInterface);
    Ruzevore::InitialiseGameSettingsRuzevore(m_services->settings);
    m_services->analytics.Initialize();
    Ruzevore::InitialiseAnalyticsRuzevore(m_services->analytics);
    m_services->consent.Initialise(m_gdprInterface);
    Ruzevore::InitialiseGDPRRuzevore(m_services->consent);
    m_services->attribution.CreateAttributionProvider();
}

void Bootstrap::StartSplash() {
    m_services->texts.Initialise();
    Ruzevore::InitialiseLocalisationRuzevore(m_services->texts);
    m_services->core->localPushNotification.Initialise();
    if (const Ref<SplashScreenInterface> splash = GetComponent<SplashScreenInterface>()) {
        splash->Initialise();
    } else {
        CoreEvents::SendOnSplashScreenCompleted();
    }
}

void Bootstrap::StartAdverts() {
    m_services->ads = CreatePersistent<AdsManager>("AdsManager", Object().Parent());
    m_services->ads->Initialise(m_adsInterface, m_adsInterface);
    Ruzevore::InitialiseAdsRuzevore(*m_services->ads);
}

void Bootstrap::StartPlayerServices() {
    Ruzevore::InitialiseMarketRuzevore(m_services->market);
    m_services->market.Initialise(m_marketInterface);
    m_services->ratings.Initialise(m_ratingInterface);
    Ruzevore::InitialiseRatingRuzevore(m_services->ratings);
    m_services->audio.Initialise(m_audioInterface);
    Ruzevore::InitialiseAudioRuzevore(m_services->audio);
    HapticsManager& haptics = *CreatePersistent<HapticsManager>("Haptics", Object().Parent());
    haptics.Initialise();
    Ruzevore::InitialiseHapticsRuzevore(haptics);
}

void Bootstrap::OnStart() {
    AskForStorageOnce();
}

void Bootstrap::OnApplicationPause(bool paused) {
    m_services->analytics.AppSuspendHasBegun(paused);
    CoreEvents::SendHighPriorityOnApplicationPauseEvent(paused);
    m_services->core->useStatsManager.DoOnApplicationPause(paused);
    m_services->attribution.DoOnApplicationPause(paused);
    m_services->analytics.DoOnApplicationPause(paused);
    m_services->core->saveDataManager.DoOnApplicationPause(paused);
    if (m_services->ads) {
        m_services->ads->DoOnApplicationPause(paused);
    }
    m_services->settings.DoOnApplicationPause(paused);
    m_services->consent.DoOnApplicationPause(paused);
    m_services->backend->GetServer().DoOnApplicationPause(paused);
    CoreEvents::SendLowPriorityOnApplicationPauseEvent(paused);
}

void Bootstrap::OnApplicationFocus(bool focused) {
    m_services->core->localPushNotification.DoOnApplicationFocus(focused);
}

void Bootstrap::OnApplicationQuit() {
    m_services->analytics.AppSuspendHasBegun(true);
    CoreEvents::SendHighPriorityOnApplicationQuitEvent();
    m_services->core->saveDataManager.DoOnApplicationQuit();
    m_services->analytics.FlushSession();
    m_services->backend->GetServer().DoOnApplicationQuit();
    CoreEvents::SendLowPriorityOnApplicationQuitEvent();
}

} // namespace pw
