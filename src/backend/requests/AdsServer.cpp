#include "backend/requests/AdsServer.h"

#include "backend/requests/SendRequest.h"
#include "core/utils/TimeUtils.h"
#include "core/utils/VendorID.h"

namespace pw {

void AdsRequests::MopubILDROptions::UpdateArgs(JsonTable& args) const {
    BaseOptions::UpdateArgs(args);
    args.Set("vendor_id", vendorID);
    args.Set("ildr_response", impressionData);
    args.Set("device_time_ms", deviceTime);
    args.Set("client_unique_id", adUniqueID);
}

void AdsRequests::MopubILRD(const MopubILDROptions& options, ErrorCallback error, AnswerCallback success) {
    SendRequest({.method = "POST", .endpoint = "mopub-impressions"}, options, std::move(error), std::move(success));
}

void AdsServer::SendMopubILRD(const std::string& impressionData, const std::string& uniqueID) const {
    AdsRequests::MopubILDROptions options;
    options.requestGroupId = GetRequestGroup();
    options.vendorID = VendorID::Get();
    options.impressionData = impressionData;
    options.adUniqueID = uniqueID;
    options.deviceTime = TimeUtils::GetEpochTimeMills();
    AdsRequests::MopubILRD(options, {}, {});
}

} // namespace pw
