/*
 * Starts the attribution service for installs that qualify, gives it the player's identity and
 * stops it again when consent is refused. Initialise checks the install's age and history, sets
 * the user id, adds the listeners and only then initialises the service, so that no callback comes
 * before its handler. After that the consent state decides between Start and StopIfDeclined. Four
 * flags carry the state between these calls and the service's callback, which may come in either
 * order.
 */
#include "analytics/attribution/AppsFlyerProvider.h"

#include "analytics/attribution/AppsFlyerConversionDataListener.h"
#include "backend/ServerEvents.h"
#include "base/json/JsonCodec.h"
#include "core/Ruzevore.h"
#include "core/analytics/AttributionSchemas.h"
#include "core/events/GDPREvents.h"
#include "core/save/KitBuckets.h"
#include "core/save/UseStatsManager.h"
#include "core/utils/VendorID.h"
#include "platform/Deployment.h"
#include "platform/Platform.h"
#include "settings/analytics/AttributionConversionSettings.h"

#include <fmt/format.h>

namespace pw {

namespace {

std::int64_t ActiveMilliseconds() {
    const auto settings = Ruzevore::GameSettings()->GetGameSettings();
    // Hours are held in 64 bits because the product is large: the default of 2500 hours is
    // 9,000,000,000 milliseconds, more than 32 bits can hold.
    const std::int64_t hours = settings && settings->attributionConversionSettings
                                   ? settings->attributionConversionSettings->systemDisableAfterHours
                                   : AppsFlyerProvider::DISABLE_AFTER_HOURS_DEFAULT;
    return hours * TimeUtils::HOUR;
}

/// An install that was first booted without attribution never gets it.
bool ShouldInitialise() {
    CoreAccess& core = *Ruzevore::Core();
    if (core.GetUseStats()->GetNumberOfBoots() > 1 && !core.GetBool(BucketAttribution::MIGRATED_TO_APPSFLYER)) {
        return false;
    }
    // Set before the age check, on the first boot. On the second boot the count is above 1, and
    // this flag is what lets the install through.
    core.SetBool(BucketAttribution::MIGRATED_TO_APPSFLYER, true);
    return core.GetUseStats()->GetTimeSinceInstallTime() < ActiveMilliseconds();
}

std::string IndentedMember(std::string_view key, const std::string& text) {
    // The encoder adds the quotes and escapes. Text it cannot encode becomes null, which keeps the
    // whole id valid JSON.
    return fmt::format("    \"{}\": {}", key, JSON::JsonEncode(text).value_or("null"));
}

// Builds a small JSON object as the user id. The player ID is left out until the server has a
// player, so this runs again on NewPlayer and GotPlayer.
void SetCustomerUserId() {
    std::string members = IndentedMember("vendorID", VendorID::Get());
    if (Ruzevore::Server()->GetHasAuthPlayer()) {
        members += ",\n" + IndentedMember("playerID", Ruzevore::Server()->GetPlayerID());
    }
    Platform::Get().attribution.SetCustomerUserId("{\n" + members + "\n}");
}

auto LogAs(std::string_view tag) {
    // Keeps a view of the tag, not a copy, so the tag must outlive the handler. String literals
    // do.
    return [tag](const std::string& text) { Platform::Get().attribution.WriteLog(tag, text); };
}

} // namespace

void AppsFlyerProvider::Initialise() {
    if (!ShouldInitialise()) {
        return;
    }
    SetCustomerUserId();
    Listen();
    const Platform& platform = Platform::Get();
    platform.attribution.Initialise(platform.deployment.attributionKey, "",
                                    AppsFlyerConversionDataListener::Instance());
    CheckGDPRState();
    GDPREvents::GDPRCanTrackEvent.Add(this, &AppsFlyerProvider::CheckGDPRState);
    ServerEvents::NewPlayer.Add(this, &SetCustomerUserId);
    ServerEvents::GotPlayer.Add(this, &SetCustomerUserId);
}

void AppsFlyerProvider::Listen() {
    using Listener = AppsFlyerConversionDataListener;
    Listener::OnConversionDataSuccessEvent.Add(this, LogAs("onConversionDataSuccess"));
    Listener::OnConversionDataFailEvent.Add(this, LogAs("onConversionDataFail"));
    Listener::OnAppOpenAttributionSuccessEvent.Add(this, LogAs("onAppOpenAttribution"));
    Listener::OnAppOpenAttributionFailEvent.Add(this, LogAs("onAppOpenAttributionFailure"));
    Listener::OnAppsFlyerStartedEvent.Add(this, [this] {
        m_appsFlyerStartCallbackCalled = true;
        StopIfDeclined();
    });
}

void AppsFlyerProvider::CheckGDPRState() {
    const GDPRAccess& consent = *Ruzevore::GDPR();
    // A question that applies but has no answer yet is not a refusal, so the service starts. A
    // refusal found by a later call then stops it.
    if (consent.DoesGDPRApply() && consent.HasAnsweredGDPR() && !consent.HasGivenConsent()) {
        m_userDeclined = true;
        StopIfDeclined();
    } else {
        Start();
    }
}

void AppsFlyerProvider::Start() {
    // The exchange lets only the first call through, since this is reached each time consent is
    // checked without finding a refusal.
    if (!std::exchange(m_appsFlyerStarted, true)) {
        Platform::Get().attribution.Start();
        Ruzevore::Analytics()->AddEvent(
            AppsFlyerStartCalledSchema(Ruzevore::Core()->GetUseStats()->GetNumberOfBoots()));
    }
}

/// The service can be stopped only once it has answered its start.
void AppsFlyerProvider::StopIfDeclined() {
    // The exchange must stay last: it marks the service as stopped only when the two conditions
    // before it hold. Both the refusal and the start callback call this, and whichever comes
    // second does the stopping.
    if (m_userDeclined && m_appsFlyerStartCallbackCalled && !std::exchange(m_isStopped, true)) {
        Platform::Get().attribution.Stop();
    }
}

} // namespace pw
