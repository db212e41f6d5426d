#pragma once

#include "serverobjects/ServerObjectDocument.h"

#include <cstdint>
#include <string>
#include <vector>

namespace pw {

/// What the back-end holds of a player's consents.
struct GDPRConsentRecord : ServerObjectDocument {
    static constexpr const char* OBJECT_TYPE = "gdpr_consent_record";

    struct Element : ServerObjectBase {
        std::string consentID;
        std::string status;
        std::int64_t deviceTime = 0; // epoch milliseconds

        void AddMappings(KeyMap& keys) const override;
    };

    std::vector<Element> consents;

    void AddMappings(KeyMap& keys) const override;
};

} // namespace pw
