#pragma once

#include "backend/Callbacks.h"
#include "backend/requests/BaseOptions.h"
#include "backend/requests/BaseServer.h"
#include "core/consent/GDPRConsentRecord.h"

namespace pw {

namespace GDPRRequest {

struct GDPROptions : BaseOptions {
    void UpdateArgs(JsonTable& args) const override;

    std::vector<GDPRConsentRecord::Element> consentList;
};

/// An update that has not arrived by the end of the run is sent again at the next start.
void Update(const GDPROptions& options, ErrorCallback error, AnswerCallback success, AnswerCallback cache = {});

} // namespace GDPRRequest

/// Tells the back-end what the player has agreed to. The times are the device's, in epoch milliseconds.
class GDPRServer : public BaseServer {
public:
    GDPRServer() : BaseServer("GDPRServer") {}

    void UpdateGDPRAgreed(const std::string& version, bool agreed, std::int64_t deviceTime) const {
        SendUpdatedGDPRAgreed(version, agreed, deviceTime);
    }
    void UpdatePrivacyPolicyAgreed(const std::string& version, bool agreed, std::int64_t deviceTime) const {
        SendUpdatedGDPRAgreed(version, agreed, deviceTime);
    }

private:
    static void SendUpdatedGDPRAgreed(const std::string& version, bool agreed, std::int64_t deviceTime);
};

} // namespace pw
