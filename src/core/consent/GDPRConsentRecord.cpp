/*
 * Maps the record and its elements to the keys of the server's document.
 */
#include "core/consent/GDPRConsentRecord.h"

#include "serverobjects/KeyMap.h"

namespace pw {

void GDPRConsentRecord::Element::AddMappings(KeyMap& keys) const {
    keys.Add("consent_id", &Element::consentID, KeyMap::UPLOADABLE);
    keys.Add("status", &Element::status, KeyMap::UPLOADABLE);
    keys.Add("device_time", &Element::deviceTime, KeyMap::UPLOADABLE);
}

void GDPRConsentRecord::AddMappings(KeyMap& keys) const {
    // Adds the keys of the base document, which would otherwise be missing from the map.
    ServerObjectDocument::AddMappings(keys);
    keys.Add("consents", &GDPRConsentRecord::consents);
}

} // namespace pw
