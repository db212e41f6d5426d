#pragma once

#include "engine/resources/Asset.h"

#include <string>
#include <vector>

namespace pw {

/// The policy that the player is asked to accept: its version, and the keys of the texts that present it. The
/// "no tracking" texts are for a player who has refused the advertising id.
struct GDPRData : Asset {
    /// A paragraph, and the link below it. Either key may be empty.
    struct BodyLink {
        static void Describe(Fields<BodyLink>& fields);

        std::string bodyKey;
        std::string bodyNoTrackingKey = "GDPR.BodyNoTracking";
        std::string linkKey;
        std::string link;
    };

    static void Describe(Fields<GDPRData>& fields);

    std::string revokeConsentIosKey;
    std::string revokeConsentIosNoTrackingKey = "GDPR.IosRevokeConsentNoTracking";
    std::string revokeConsentAndroidKey;
    std::string titleKey;
    std::string titleNoTrackingKey = "GDPR.TitleNoTracking";
    std::string footerKey;
    std::vector<BodyLink> bodyLinks;
    /// A new one makes every player answer again.
    std::string version;
    std::string acceptButton;
    std::string privacyPolicyVersion;
};

} // namespace pw
