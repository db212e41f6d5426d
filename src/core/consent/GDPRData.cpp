/*
 * Registers the policy asset and ties data keys to its members, with a nested table for each
 * paragraph and link.
 */
#include "core/consent/GDPRData.h"

#include "engine/fields/Fields.h"

namespace pw {

PW_REGISTER(GDPRData);

void GDPRData::BodyLink::Describe(Fields<BodyLink>& fields) {
    fields.Add("bodyKey", &BodyLink::bodyKey);
    // Left out of the data, this keeps its default key, while the other three start empty.
    fields.Add("bodyNoTrackingKey", &BodyLink::bodyNoTrackingKey);
    fields.Add("linkKey", &BodyLink::linkKey);
    fields.Add("link", &BodyLink::link);
}

void GDPRData::Describe(Fields<GDPRData>& fields) {
    fields.Add("revokeConsentIosKey", &GDPRData::revokeConsentIosKey);
    fields.Add("revokeConsentIosNoTrackingKey", &GDPRData::revokeConsentIosNoTrackingKey);
    fields.Add("revokeConsentAndroidKey", &GDPRData::revokeConsentAndroidKey);
    fields.Add("titleKey", &GDPRData::titleKey);
    fields.Add("titleNoTrackingKey", &GDPRData::titleNoTrackingKey);
    fields.Add("footerKey", &GDPRData::footerKey);
    fields.Add("bodyLinks", &GDPRData::bodyLinks);
    // GDPRManager stores the answer under this text, so a changed version finds no answer stored.
    fields.Add("version", &GDPRData::version);
    fields.Add("acceptButton", &GDPRData::acceptButton);
    fields.Add("privacyPolicyVersion", &GDPRData::privacyPolicyVersion);
}

} // namespace pw
