#include "backend/requests/GDPRServer.h"

#include "backend/requests/SendRequest.h"

namespace pw {

void GDPRRequest::GDPROptions::UpdateArgs(JsonTable& args) const {
    BaseOptions::UpdateArgs(args);
    JsonList consents;
    for (const GDPRConsentRecord::Element& consent : consentList) {
        consents.emplace_back(GDPRConsentRecord::Element(consent).GenerateHashTable(true));
    }
    args.Set("consent_list", std::move(consents));
}

void GDPRRequest::Update(const GDPROptions& options, ErrorCallback error, AnswerCallback success,
                         AnswerCallback cache) {
    SendRequest({.method = "PUT",
                 .endpoint = "gdpr",
                 .action = "consent",
                 .retryRequestFromDisk = true,
                 .ignoreFrozenRequestsFlag = true},
                options, std::move(error), std::move(success), std::move(cache));
}

void GDPRServer::SendUpdatedGDPRAgreed(const std::string& version, bool agreed, std::int64_t deviceTime) {
    GDPRRequest::GDPROptions options;
    GDPRConsentRecord::Element& consent = options.consentList.emplace_back();
    consent.consentID = version;
    consent.status = agreed ? "consented" : "refused";
    consent.deviceTime = deviceTime;
    GDPRRequest::Update(options, {}, {});
}

} // namespace pw
