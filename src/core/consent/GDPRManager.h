#pragma once

#include "base/Ref.h"

#include <memory>
#include <string>

namespace pw {

class Template;
struct AdvertisingId;
struct Consent;
struct GDPRConsentRecord;
struct GDPRData;

/// Decides whether the player may be tracked. Where the law asks for it, that takes two consents: the player's to the
/// policy, and the device's to its advertising id. It keeps the back-end's record of both up to date.
class GDPRManager : public Tracked {
public:
    static constexpr const char* DEVICE_CONSENT = "device_constent"; // as saves and the back-end spell it
    static constexpr const char* CONSENTED = "consented";
    static constexpr const char* REFUSED = "refused";
    static constexpr const char* ADMIN_REVOKED = "admin_revoked";

    class IDelegate {
    public:
        virtual ~IDelegate() = default;
        virtual std::shared_ptr<GDPRData> GetGDPRData() const = 0;
        virtual std::shared_ptr<Template> GetGDPRPopUpPrefab() const = 0;
    };

    void Initialise(Ref<IDelegate> myDelegate);
    void DoOnApplicationPause(bool pause);
    void SetGDPRData(std::shared_ptr<GDPRData> data);
    void SetConsentRecord(std::shared_ptr<GDPRConsentRecord> record);

    /// False while the settings switch consent off; true when there is no policy to consent to.
    bool HasGivenConsent() const;
    bool HasAnsweredGDPR() const;
    bool DoesGDPRApply() const { return m_euCountry; }
    const std::string& GetAnonIDFA() const { return m_anonymous_idfa; }

private:
    void TestCountry();
    void RequestAdvertisingIdentifier();
    void GotAdvertisingIdentifier(const AdvertisingId& answer);
    Consent DeviceConsent() const;
    void RereadConsent();
    void UpdateConsent() const;

    void OnSplashScreenFinished();
    bool IsTimeToAsk() const;
    void CheckGdpr();

    void HandleGameSettingsUpdated();
    void UpdateRecord();
    void UpdateConsentRecord(Consent local) const;

    Ref<IDelegate> m_delegate;
    std::shared_ptr<GDPRData> m_data;
    std::shared_ptr<GDPRConsentRecord> m_record;
    std::string m_anonymous_idfa;
    bool m_popupShown = false;
    bool m_trackingEnabled = false;
    bool m_consentGiven = false;
    bool m_euCountry = false;
    bool m_hasGameSettings = false;
    bool m_splashScreenFinished = false;
};

} // namespace pw
