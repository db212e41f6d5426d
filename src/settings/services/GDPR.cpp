/*
 * Registers the consent settings by key: who is asked and after how many boots and sessions, how
 * the pop-up and its reminder behave, and what a refusal changes.
 */
#include "settings/services/GDPR.h"

#include "serverobjects/KeyMap.h"

namespace pw {

void GDPR::AddMappings(KeyMap& keys) const {
    keys.Add("enabled", &GDPR::enabled);
    keys.Add("bootsRequired", &GDPR::bootsRequired);
    keys.Add("sessionsRequired", &GDPR::sessionsRequired);
    keys.Add("allowNoConsent", &GDPR::allowNoConsent);
    // The whole list sits under one key, so a single country has no key of its own.
    keys.Add("euCountries", &GDPR::euCountries);
    keys.Add("useAltText", &GDPR::useAltText);
    keys.Add("nativeRating", &GDPR::nativeRating);
    keys.Add("useOneTapGDPRPopUp", &GDPR::useOneTapGDPRPopUp);
    keys.Add("showGDPRReminderEveryX", &GDPR::showGDPRReminderEveryX);
    // Top and middle are two bools and not one choice, so both can be false, as they are by
    // default.
    keys.Add("isReminderLocationTopOfScreen", &GDPR::isReminderLocationTopOfScreen);
    keys.Add("isReminderLocationMiddleOfScreen", &GDPR::isReminderLocationMiddleOfScreen);
    keys.Add("isGDPRReminderAutoClose", &GDPR::isGDPRReminderAutoClose);
    keys.Add("gdprAutoCloseTimer", &GDPR::gdprAutoCloseTimer);
    keys.Add("interstitialGlobalCoolDownNoConsentMultiplier", &GDPR::interstitialGlobalCoolDownNoConsentMultiplier);
    keys.Add("privacyPolicyLink", &GDPR::privacyPolicyLink);
}

} // namespace pw
