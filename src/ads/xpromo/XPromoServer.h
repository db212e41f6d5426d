#pragma once

#include "backend/Callbacks.h"
#include "backend/requests/BaseOptions.h"
#include "backend/requests/BaseServer.h"

#include <string>

namespace pw {

class ResponseObjectHandler;

namespace XPromoRequest {

struct XPromoOptions : BaseOptions {
    void UpdateArgs(JsonTable& args) const override;

    std::string sdkVersion;
};

/// The current house-advert campaigns. The answer is not kept on disk.
void RequestXPromo(const XPromoOptions& options, ErrorCallback error, AnswerCallback success, AnswerCallback cache);

} // namespace XPromoRequest

/// Asks the back-end for the house-advert campaigns, for one delegate.
class XPromoServer : public BaseServer {
public:
    class IDelegate {
    public:
        virtual ~IDelegate() = default;
        virtual void GetXPromoFromServerSuccess(const ResponseObjectHandler& answer) = 0;
        virtual void GetXPromoCacheFromServer(const ResponseObjectHandler& answer) = 0;
        virtual void GetXPromoFromServerFail() = 0;
    };

    /// The delegate owns this client.
    explicit XPromoServer(IDelegate& delegate) : BaseServer("XPromoServer"), m_delegate(delegate) {}

    void GetXPromo(const std::string& sdkVersion);

private:
    IDelegate& m_delegate;
};

} // namespace pw
