#pragma once

#include "backend/Callbacks.h"
#include "backend/requests/BaseOptions.h"
#include "backend/requests/BaseServer.h"

namespace pw {

namespace AdsRequests {

struct MopubILDROptions : BaseOptions {
    void UpdateArgs(JsonTable& args) const override;

    std::string vendorID;
    /// JSON text.
    std::string impressionData;
    std::string adUniqueID;
    std::int64_t deviceTime = 0; // epoch milliseconds
};

void MopubILRD(const MopubILDROptions& options, ErrorCallback error, AnswerCallback success);

} // namespace AdsRequests

/// Reports the revenue of single advert impressions to the back-end.
class AdsServer : public BaseServer {
public:
    AdsServer() : BaseServer("AdsServer") {}

    void SendMopubILRD(const std::string& impressionData, const std::string& uniqueID) const;
};

} // namespace pw
