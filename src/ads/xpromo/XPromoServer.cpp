/*
 * Sends the house-advert query as a GET to one fixed endpoint and routes what comes back to the
 * delegate. GetXPromo fills the options with the request group and the SDK version, then passes
 * three callbacks, one each for failure, answer and cached answer.
 */
#include "ads/xpromo/XPromoServer.h"

#include "backend/requests/SendRequest.h"

namespace pw {

void XPromoRequest::XPromoOptions::UpdateArgs(JsonTable& args) const {
    BaseOptions::UpdateArgs(args);
    args.Set("brelvo_sdk_version", sdkVersion);
}

void XPromoRequest::RequestXPromo(const XPromoOptions& options, ErrorCallback error, AnswerCallback success,
                                  AnswerCallback cache) {
    SendRequest({.method = "GET", .endpoint = "xpromo/query"}, options, std::move(error), std::move(success),
                std::move(cache));
}

void XPromoServer::GetXPromo(const std::string& sdkVersion) {
    XPromoRequest::XPromoOptions options;
    options.requestGroupId = GetRequestGroup();
    options.sdkVersion = sdkVersion;
    XPromoRequest::RequestXPromo(options, {this, [this] { m_delegate.GetXPromoFromServerFail(); }},
                                 {this,
                                  [this](const ResponseObjectHandler* answer) {
                                      // The delegate takes a reference, so a null answer stops
                                      // here: this callback then makes neither the success call
                                      // nor the failure call. The cached answer below is guarded
                                      // the same way.
                                      if (answer) {
                                          m_delegate.GetXPromoFromServerSuccess(*answer);
                                      }
                                  }},
                                 {this, [this](const ResponseObjectHandler* answer) {
                                      if (answer) {
                                          m_delegate.GetXPromoCacheFromServer(*answer);
                                      }
                                  }});
}

} // namespace pw
