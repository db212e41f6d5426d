/*
 * Holds the client's state around the request queue: environment, identity, cache and clock
 * offset. Initialise loads these in a fixed order, after which QueueRequest wraps each request
 * with its callbacks and hands it to the queue. Pausing and quitting write the cache so that
 * unsent requests outlast the run. The environment and identity live in the player's stores and
 * are read back at the next start.
 */
#include "backend/Server.h"

#include "backend/PopupForceUpgrade.h"
#include "backend/cache/CacheDifferences.h"
#include "backend/economy/bank/Bank.h"
#include "backend/economy/inventory/Inventory.h"
#include "backend/economy/inventory/InventoryItem.h"
#include "backend/economy/journal/MutationHistoryData.h"
#include "backend/economy/products/Product.h"
#include "backend/player/PlayerDocument.h"
#include "backend/requests/PlayersRequest.h"
#include "base/math/Random.h"
#include "core/consent/GDPRConsentRecord.h"
#include "core/utils/AppVersion.h"
#include "core/utils/TimeUtils.h"
#include "platform/Deployment.h"
#include "platform/KeyValueStore.h"
#include "platform/Platform.h"
#include "settings/GameSettings.h"

namespace pw {
namespace {

constexpr const char* ENVIRONMENT_KEY = "currentServerEnviroment";
constexpr const char* GAME_EDITION_ID = "android";
constexpr float INSTALL_SEED_RANGE = 1e8f;
/// What the player owns outlasts an update of the game; the rest of the cache does not.
constexpr std::string_view OBJECT_TYPES_TO_KEEP_IN_CACHE[] = {Inventory::OBJECT_TYPE, Bank::OBJECT_TYPE};

// Registers each type under its own OBJECT_TYPE.
template <class... Documents>
void RegisterDocuments() {
    (ServerObjectFactory::RegisterType<Documents>(Documents::OBJECT_TYPE), ...);
}

} // namespace

// The identity must be loaded before InitialiseCache, which compares its saved version with the
// running one and may save the whole identity again.
void Server::Initialise(Ref<IDelegate> delegate) {
    m_delegate = delegate;
    LoadEnvironment();
    m_authDetails.LoadFromPlayerPreferences();
    // Empty on a first start, and also after a logout, which deletes the preferences.
    if (m_authDetails.authInstallId.empty()) {
        NewInstall();
    }
    RegisterServerObjects();
    m_requestQueue.Start();
    InitialiseCache();
    PlayersRequest::SetNewUserCreatedServerCallback({this, &Server::SaveNewPlayerCreatedAuthDetails});
}

void Server::DoOnApplicationPause(bool paused) {
    if (paused) {
        m_requestQueue.TakeDeliveredRetries();
        // Written before the flush, so that the requests are kept even if the game is ended while
        // they are being sent.
        WriteOutCache(false);
        FlushQueue();
    }
}

/// A pause saves requests for the next start, and then sends them. When one of them has arrived since, the cache is
/// written again without it, or the next start would send it twice.
void Server::DoOnApplicationQuit() {
    if (m_requestQueue.TakeDeliveredRetries()) {
        WriteOutCache(false);
    }
}

std::string Server::QueueRequest(Request request, std::string groupId, ErrorCallback error, AnswerCallback finished,
                                 AnswerCallback cache, std::int64_t cacheTimeout, float responseTimeout) {
    auto item = std::make_shared<QueueItem>();
    item->creationTimeStamp = TimeUtils::GetEpochTimeMills();
    item->request = std::move(request);
    // The request carries the clock offset known when it was queued, while the time stamp above is
    // the device's own time.
    item->request.utcOffset = m_lastServerTimeOffset;
    // The entry takes the finished callback before the error one, the reverse of this method's
    // parameters.
    item->callbacks.push_back({std::move(finished), std::move(error), std::move(cache), std::move(groupId)});
    item->cacheTimeout = cacheTimeout;
    item->responseTimeout = responseTimeout;
    m_requestQueue.Add(item);
    // Read after Add, since nothing in this method sets the key.
    return item->cacheKey;
}

const std::string& Server::S3URL() {
    return Platform::Get().deployment.contentUrl;
}

const std::string& Server::BaseURI() const {
    const Deployment& deployment = Platform::Get().deployment;
    // Every environment but the live one shares the test address.
    return IsCurrentEnvironmentLive() ? deployment.liveUrl : deployment.testUrl;
}

// A live client moves to UAT and any other to STAGING. SetEnvironment also stores the choice, so
// it is not just for this run.
void Server::ProcessRedirect() {
    SetEnvironment(IsCurrentEnvironmentLive() ? ServerEnviromentID::UAT : ServerEnviromentID::STAGING);
}

void Server::ShowForceUpgradePopUp() const {
    // Without a delegate, or when it has no pop-up to give, nothing is shown.
    if (const std::shared_ptr<Template> popUp = m_delegate ? m_delegate->GetForceUpgradePopUp() : nullptr) {
        PopUpBase::ShowPopup<PopupForceUpgrade>(popUp);
    }
}

std::int64_t Server::GetServerAdjustedEpochTimeMills() const {
    return TimeUtils::GetEpochTimeMills() + m_lastServerTimeOffset;
}

// Keeps the difference rather than the time, so the device's clock carries it on. If the server
// says 1,005,000 when the device says 1,000,000, the offset is 5,000, and at 1,002,000 on the
// device the adjusted time is 1,007,000.
void Server::SetServerTime(std::int64_t epochMilliseconds) {
    m_lastServerTimeOffset = epochMilliseconds - TimeUtils::GetEpochTimeMills();
}

void Server::LoadEnvironment() {
    m_currentEnviroment = static_cast<ServerEnviromentID>(Platform::Get().preferences.GetInt(ENVIRONMENT_KEY));
    // An unknown environment becomes LIVE and is stored as such.
    if (m_currentEnviroment == ServerEnviromentID::UNKNOWN) {
        SetEnvironment(ServerEnviromentID::LIVE);
    }
}

void Server::SetEnvironment(ServerEnviromentID environment) {
    m_currentEnviroment = environment;
    Platform::Get().preferences.SetInt(ENVIRONMENT_KEY, static_cast<int>(environment));
}

// The edition version is left alone, so on a first start InitialiseCache still finds it empty and
// knows the installation is new.
void Server::NewInstall() {
    m_authDetails.initAuthInstallId(static_cast<int>(Random::Value() * INSTALL_SEED_RANGE));
    m_authDetails.authGameEditionId = GAME_EDITION_ID;
    m_authDetails.SaveToPlayerPreferences();
}

void Server::RegisterServerObjects() {
    if (m_delegate) {
        m_delegate->RegisterServerObjects();
    }
    ServerObjectFactory::RegisterType<PlayerDocument>("player");
    RegisterDocuments<GameSettings, Product, Bank, Currency, ProductCategory, InventoryItem, Inventory, InventoryGroup,
                      InventoryCategory, PurchaseRule, ItemRarity, MutationHistoryData, GDPRConsentRecord>();
}

void Server::InitialiseCache() {
    const std::string previous = m_authDetails.authGameEditionVersion;
    const std::string current(AppVersion::GetApplicationVersion());
    // The same version as last time keeps the whole cache; everything below is for a first start
    // or a change of version.
    if (previous == current) {
        m_serverCache.LoadCache();
        return;
    }

    const bool isNewInstallation = previous.empty();
    KeyValueStore& preferences = Platform::Get().preferences;
    // Records the first version known for this install and then leaves it. A new install of 1.3
    // records 1.3; an update from 1.2 to 1.3 without the key records 1.2, and later updates change
    // nothing.
    if (isNewInstallation || !preferences.HasKey(INSTALLED_ON_VERSION_KEY)) {
        preferences.SetString(INSTALLED_ON_VERSION_KEY, isNewInstallation ? current : previous);
    }
    m_isNewVersion = true;
    // A frozen client is answered mostly from the cache, so after an update it gets the
    // differences of the versions after its previous one. Others get an empty list.
    const bool needsDifferences = !isNewInstallation && GetRequestsFrozen();
    m_serverCache.CleanAndLoadCache(OBJECT_TYPES_TO_KEEP_IN_CACHE, needsDifferences
                                                                       ? CacheDifferences::VersionsAfter(previous)
                                                                       : std::vector<std::string>());
    // Saved only after the cache has been cleaned. If the game stops before this, the next start
    // sees the old version and cleans again.
    m_authDetails.authGameEditionVersion = current;
    m_authDetails.SaveToPlayerPreferences();
}

// The answer must not be null, as it is dereferenced unchecked.
void Server::SaveNewPlayerCreatedAuthDetails(const ResponseObjectHandler* answer) {
    m_authDetails.SaveAuth(*answer);
}

} // namespace pw
