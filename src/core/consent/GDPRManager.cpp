/*
 * Decides whether the player may be tracked, and when to ask. The country, the device's
 * advertising id and the stored answer to the policy meet in UpdateConsent, which sends the
 * decision out as an event and to the usage reports. CheckGdpr tries to show the pop-up after the
 * splash screen and at each resume. Once the game settings and the server's record have both
 * arrived, in either order, UpdateRecord brings the local answers and the record together.
 */
#include "core/consent/GDPRManager.h"

#include "base/Lists.h"
#include "base/text/Strings.h"
#include "core/Brelvo.h"
#include "core/consent/Consent.h"
#include "core/consent/GDPRConsentRecord.h"
#include "core/consent/GDPRData.h"
#include "core/consent/PopUpGDPR.h"
#include "core/device/DeviceSettings.h"
#include "core/events/CoreEvents.h"
#include "core/events/GDPREvents.h"
#include "core/save/UseStatsManager.h"
#include "core/scene/CoroutineHelper.h"
#include "core/utils/Encryption.h"
#include "platform/Device.h"
#include "platform/Platform.h"
#include "platform/services/UsageReports.h"
#include "settings/GameSettings.h"
#include "settings/GameSettingsEvents.h"

#include <cstdint>

namespace pw {
namespace {

// Returns a copy, with the defaults of GDPR while there are no settings.
GDPR ConsentSettings() {
    const auto settings = Brelvo::GetGameSettings();
    return settings ? *settings->gdpr : GDPR();
}

// The coroutine holds its own copy of the decision, so each one is repeated as it was made, even
// if another has followed.
Routine RepeatDecision(bool canTrack) {
    co_await Seconds(2);
    GDPREvents::SendDelayedGDPRCanTrackEvent(canTrack);
}

} // namespace

void GDPRManager::Initialise(Ref<IDelegate> myDelegate) {
    m_delegate = myDelegate;
    GameSettingsEvents::GameSettingsUpdated.Add(this, &GDPRManager::HandleGameSettingsUpdated);
    DeviceSettings::IDFAReceived.Add(this, &GDPRManager::RequestAdvertisingIdentifier);
    // Comes before the identifier request, whose answer leads to UpdateConsent, which reads the
    // country.
    TestCountry();
    RequestAdvertisingIdentifier();
    if (m_delegate) {
        SetGDPRData(m_delegate->GetGDPRData());
        CoreEvents::OnSplashScreenCompleted.Add(this, &GDPRManager::OnSplashScreenFinished);
    }
}

void GDPRManager::DoOnApplicationPause(bool pause) {
    // Only a resume matters: the player may have changed the tracking permission in the system
    // settings while away.
    if (!pause && m_delegate) {
        RequestAdvertisingIdentifier();
        CheckGdpr();
    }
}

void GDPRManager::SetGDPRData(std::shared_ptr<GDPRData> data) {
    m_data = std::move(data);
    RereadConsent();
}

bool GDPRManager::HasGivenConsent() const {
    return ConsentSettings().enabled && (!m_data || Consent::Load(m_data->version).agreed);
}

bool GDPRManager::HasAnsweredGDPR() const {
    return m_data && Consent::IsStored(m_data->version);
}

void GDPRManager::TestCountry() {
    const std::string region = Strings::ToUpper(Ruzevore::Core()->DeviceGetRegion());
    // An unknown region counts as one where consent is needed.
    m_euCountry = region.empty() || Lists::Contains(ConsentSettings().euCountries, region);
}

void GDPRManager::RequestAdvertisingIdentifier() {
    Platform::Get().device.RequestAdvertisingId({this, &GDPRManager::GotAdvertisingIdentifier});
}

void GDPRManager::GotAdvertisingIdentifier(const AdvertisingId& answer) {
    const std::int64_t now = TimeUtils::GetEpochTimeMills();
    // An id with nothing but zeros and dashes, or an empty one, means no tracking. One other
    // character is enough to turn it on.
    m_trackingEnabled = answer.id.find_first_not_of("0-") != std::string::npos;
    // Without an id the current time is hashed, so that such players do not all share one value.
    m_anonymous_idfa = Encryption::CalculateMD5Hash(m_trackingEnabled ? answer.id : std::to_string(now));
    // Written only when the answer is new or has changed, so the stored time is that of the
    // change. Writing at every resume would make the local answer look newer than the server's
    // each time.
    if (!Consent::IsStored(DEVICE_CONSENT) || Consent::Load(DEVICE_CONSENT).agreed != m_trackingEnabled) {
        Consent{DEVICE_CONSENT, m_trackingEnabled, now}.Store();
    }
    UpdateConsent();
}

Consent GDPRManager::DeviceConsent() const {
    return {DEVICE_CONSENT, m_trackingEnabled, Consent::Load(DEVICE_CONSENT).time};
}

void GDPRManager::RereadConsent() {
    if (m_data) {
        // Without a policy the earlier value stands.
        m_consentGiven = Consent::Load(m_data->version).agreed;
    }
    UpdateConsent();
}

void GDPRManager::UpdateConsent() const {
    // Outside the listed countries tracking needs no consent. Inside them both the device and the
    // player must allow it: an enabled id with an unanswered policy gives false.
    const bool canTrack = !m_euCountry || (m_trackingEnabled && m_consentGiven);
    GDPREvents::SendGDPRCanTrackEvent(canTrack);
    CoroutineHelper::Run(RepeatDecision(canTrack));
    Platform::Get().usageReports.SetTrackingAllowed(canTrack);
}

void GDPRManager::OnSplashScreenFinished() {
    CoreEvents::OnSplashScreenCompleted.Remove(this, &GDPRManager::OnSplashScreenFinished);
    m_splashScreenFinished = true;
    const auto settings = Brelvo::GetGameSettings();
    // When the settings ask for the delay, the first check is left to the next resume, in
    // DoOnApplicationPause.
    const bool waitsForResume =
        settings && settings->idfaSettings && settings->idfaSettings->enabled && settings->idfaSettings->delayGDPRshow;
    if (!waitsForResume) {
        CheckGdpr();
    }
}

bool GDPRManager::IsTimeToAsk() const {
    const GDPR settings = ConsentSettings();
    const Ref<UseStatsManager> stats = Ruzevore::Core()->GetUseStats();
    // Both counts must be reached, and equality is enough: with 2 boots and 3 sessions required,
    // the second boot passes once the third session is counted.
    return m_splashScreenFinished && !m_popupShown && m_data && settings.enabled && m_euCountry && !HasAnsweredGDPR() &&
           stats->GetNumberOfBoots() >= settings.bootsRequired &&
           stats->GetNumberOfSessions() >= settings.sessionsRequired;
}

void GDPRManager::CheckGdpr() {
    if (!IsTimeToAsk() || !m_delegate || !m_delegate->GetGDPRPopUpPrefab()) {
        return;
    }
    // RereadConsent goes along as the callback, to take up the answer from storage.
    const auto popUp =
        PopUpBase::ShowPopup<PopUpGDPR>(m_delegate->GetGDPRPopUpPrefab(), {this, &GDPRManager::RereadConsent});
    if (popUp) {
        popUp->Configure(m_data);
        // Set only once a pop-up exists, so an attempt that gave none can be repeated at the next
        // check.
        m_popupShown = true;
    }
}

void GDPRManager::HandleGameSettingsUpdated() {
    DeviceConsent().SendToServer();
    TestCountry();
    m_hasGameSettings = true;
    if (m_record) {
        UpdateRecord();
    }
}

void GDPRManager::SetConsentRecord(std::shared_ptr<GDPRConsentRecord> record) {
    m_record = std::move(record);
    if (m_hasGameSettings) {
        UpdateRecord();
    }
}

void GDPRManager::UpdateRecord() {
    if (m_data) {
        UpdateConsentRecord(Consent::Load(m_data->version));
        UpdateConsentRecord(DeviceConsent());
        // Comes last, because a revocation found in the record may just have overwritten the
        // stored answer.
        RereadConsent();
    }
}

/// Sends the local answer where the record lacks it, or holds an older and different one. A revocation always wins.
void GDPRManager::UpdateConsentRecord(Consent local) const {
    if (!m_record || !Lists::Contains(m_record->consents, local.id, &GDPRConsentRecord::Element::consentID)) {
        local.SendToServer();
        return;
    }
    bool serverAgreed = false;
    for (const GDPRConsentRecord::Element& element : m_record->consents) {
        if (element.consentID != local.id) {
            continue;
        }
        // The refusal is stored with time 0, so it does not count as newer than the server's
        // entry. Both flags become false, which also keeps the test below from sending anything
        // back.
        if (element.status == ADMIN_REVOKED) {
            Consent{local.id, false, 0}.Store();
            serverAgreed = local.agreed = false;
        } else if (element.status == CONSENTED || element.status == REFUSED) {
            serverAgreed = element.status == CONSENTED;
        }
        // If the server holds a refusal from time 100, a local consent from time 200 is sent, but
        // one from time 100 or earlier is not.
        if (serverAgreed != local.agreed && element.deviceTime < local.time) {
            local.SendToServer();
        }
    }
}

} // namespace pw
