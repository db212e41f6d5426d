/*
 * Holds the rules for asking consent, with a country list already filled in and a main switch that
 * starts off.
 */
#pragma once

#include "serverobjects/ServerObjectBase.h"

#include <string>
#include <vector>

namespace pw {

/// Who is asked for consent to data processing, and when.
struct GDPR : ServerObjectBase {
    bool enabled = false;
    int bootsRequired = 0;
    int sessionsRequired = 0;
    bool allowNoConsent = false; // the pop-up can be declined
    // Two-letter ISO 3166 codes in upper case, so Greece is GR and not EL. The list is wider than
    // its name, since it also has GB and CH.
    std::vector<std::string> euCountries = {"GB", "BE", "BG", "HR", "CY", "CZ", "DK", "EE", "FI", "FR",
                                            "DE", "GR", "HU", "IE", "IT", "LV", "LT", "LU", "MT", "NL",
                                            "PL", "PT", "RO", "SK", "SI", "ES", "SE", "CH", "AT"};
    bool useAltText = false;
    bool nativeRating = false;
    bool useOneTapGDPRPopUp = false;
    int showGDPRReminderEveryX = 2;
    bool isReminderLocationTopOfScreen = false;
    bool isReminderLocationMiddleOfScreen = false;
    bool isGDPRReminderAutoClose = false;
    float gdprAutoCloseTimer = 0.0f;
    // A factor and not a time: 1 leaves the cool-down as it is, and 1.5 would stretch 30 seconds
    // to 45.
    float interstitialGlobalCoolDownNoConsentMultiplier = 1.0f;
    std::string privacyPolicyLink;

    void AddMappings(KeyMap& keys) const override;
};

} // namespace pw
