/*
 * Keeps the session id and the table of open events, and passes what is sent to the registered
 * providers. Initialize settles the session, registers providers if the settings allow, then logs
 * the install event. Open events wait in m_openSchemas, by class or by number, until they are
 * closed one at a time or flushed together when the game pauses or quits.
 */
#include "analytics/AnalyticsManager.h"

#include "analytics/providers/DebugProvider.h"
#include "analytics/providers/FirehoseProvider.h"
#include "base/Log.h"
#include "core/Ruzevore.h"
#include "core/analytics/InstallSchemas.h"
#include "core/analytics/OpenSchema.h"
#include "core/save/KitBuckets.h"
#include "core/utils/Encryption.h"
#include "core/utils/TimeUtils.h"
#include "core/utils/VendorID.h"
#include "settings/GameSettings.h"

namespace pw {

namespace {

/// A pause of up to this many milliseconds does not end the session.
constexpr std::int64_t LONGEST_BREAK = 120'000;

// Takes a pointer to the wanted flag, so one check serves them all; missing settings count as off.
bool IsSwitchedOn(bool FirehoseSettings::* flag) {
    const auto settings = Ruzevore::GameSettings()->GetGameSettings();
    return settings && settings->firehoseSettings && (*settings->firehoseSettings).*flag;
}

} // namespace

const std::string& AnalyticsManager::GetGameSessionID() {
    return *BaseSchema::s_gameSessionID;
}

void AnalyticsManager::Initialize() {
    TryGenerateNewSessionID(false);
    if (IsSwitchedOn(&FirehoseSettings::enabled)) {
        RegisterProvider(std::make_unique<FirehoseProvider>());
        RegisterProvider(std::make_unique<DebugProvider>());
    }
    // Must follow the registration, since LogEvent reaches only the providers already on the list.
    SendInstallEventOnce();
}

void AnalyticsManager::TryGenerateNewSessionID(bool fromPauseEvent) {
    const std::int64_t now = TimeUtils::GetEpochTimeMills();
    // A pause at 1,000,000 ms and a return at 1,120,000 keep the id, as the gap is exactly
    // 120,000; one millisecond more makes a new one. The end time must not lie before the start,
    // so a second return without a pause between also makes a new one.
    const bool goesOn = !GetGameSessionID().empty() && m_sessionEndTime >= m_sessionStartTime &&
                        now - m_sessionEndTime <= LONGEST_BREAK;
    if (!goesOn) {
        *BaseSchema::s_gameSessionID = Encryption::CalculateMD5Hash(VendorID::Get() + std::to_string(now));
    }
    m_sessionStartTime = now;
    // After a pause the end time stays at the moment of that pause; the next pause moves it on.
    if (!fromPauseEvent) {
        m_sessionEndTime = now;
    }
}

void AnalyticsManager::SendInstallEventOnce() {
    if (!Ruzevore::Core()->GetBool(BucketAnalytics::SENT_PLAYER_INSTALL_EVENT)) {
        LogEvent(PlayerInstallSchema());
        Ruzevore::Core()->SetBool(BucketAnalytics::SENT_PLAYER_INSTALL_EVENT, true);
    }
}

void AnalyticsManager::DoOnApplicationPause(bool paused) {
    if (paused) {
        m_sessionEndTime = TimeUtils::GetEpochTimeMills();
        // Logged before the flush, so that the providers already have it when they are told to
        // send what they hold.
        LogEvent(SessionSchema(SessionSchema::State::ENDED));
        FlushSession();
    } else {
        // The id is settled first, so the start event belongs to the right session.
        TryGenerateNewSessionID(true);
        LogEvent(SessionSchema(SessionSchema::State::STARTED));
    }
}

void AnalyticsManager::TellProviders(const std::function<void(BaseProvider&)>& tell) {
    for (const std::unique_ptr<BaseProvider>& provider : m_providersList) {
        try {
            tell(*provider);
        } catch (const std::exception& fault) {
            Log::Warning("in an analytics provider: {}", fault.what());
        }
    }
}

void AnalyticsManager::LogEvent(const BaseSchema& schema) {
    TellProviders([&](BaseProvider& provider) { provider.LogEvent(schema); });
}

void AnalyticsManager::AppSuspendHasBegun(bool suspend) {
    TellProviders([&](BaseProvider& provider) { provider.AppSuspendHasBegun(suspend); });
}

void AnalyticsManager::FlushSession() {
    // The table is emptied before anything is sent, so an event opened meanwhile goes into the new
    // table and waits for the next flush.
    for (const auto& [slot, event] : std::exchange(m_openSchemas, {})) {
        LogEvent(*event);
    }
    TellProviders(&BaseProvider::FlushSession);
}

void AnalyticsManager::AddOpenEvent(const OpenEvent& event) {
    const OpenSchema& schema = *event;
    schema.SetAsNewInstance();
    // One open event per class, by its actual type: if one is already open it stays, and the new
    // one is not stored.
    m_openSchemas.try_emplace(typeid(schema), event);
}

void AnalyticsManager::AddOpenDebugEvent(const OpenEvent& event) {
    if (IsSwitchedOn(&FirehoseSettings::debugMode)) {
        AddOpenEvent(event);
    }
}

int AnalyticsManager::AddOpenEventWithKey(const OpenEvent& event) {
    event->SetAsNewInstance();
    // Keys run 0, 1, 2 and so on, and the counter moves only when the event was stored; a key
    // already taken gives NO_KEY.
    return m_openSchemas.try_emplace(m_openSchemaKeyIndex, event).second ? m_openSchemaKeyIndex++ : NO_KEY;
}

int AnalyticsManager::AddOpenDebugEventWithKey(const OpenEvent& event) {
    return IsSwitchedOn(&FirehoseSettings::debugMode) ? AddOpenEventWithKey(event) : NO_KEY;
}

AnalyticsAccess::OpenEvent AnalyticsManager::GetOpenEvent(Slot slot) const {
    const auto found = m_openSchemas.find(slot);
    return found != m_openSchemas.end() ? found->second : nullptr;
}

void AnalyticsManager::CloseOpenEvent(Slot slot) {
    // The slot must hold an event. It leaves the table before it is sent, so a later flush does
    // not send it again.
    LogEvent(*m_openSchemas.extract(slot).mapped());
}

} // namespace pw
