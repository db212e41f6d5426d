#pragma once

#include "backend/Callbacks.h"
#include "backend/requests/BaseOptions.h"
#include "backend/requests/BaseServer.h"

namespace pw {

class ResponseObjectHandler;

namespace CrossPromotionRequest {
/// The locations and their adverts; the answer is kept on disk.
void RequestCrossPromotion(const BaseOptions& options, ErrorCallback error, AnswerCallback success,
                           AnswerCallback cache);
} // namespace CrossPromotionRequest

/// Asks the back-end for the cross-promotion list, for one delegate.
class CrossPromotionServer : public BaseServer {
public:
    class IDelegate {
    public:
        virtual ~IDelegate() = default;
        virtual void GetCrossPromotionSuccess(const ResponseObjectHandler& answer) = 0;
        virtual void GetCrossPromotionCache(const ResponseObjectHandler& answer) = 0;
        virtual void GetCrossPromotionFailed() = 0;
    };

    /// The delegate owns this client.
    explicit CrossPromotionServer(IDelegate& delegate) : BaseServer("CrossPromotionServer"), m_delegate(delegate) {}

    void GetCrossPromotion(int cacheTimeout);

private:
    IDelegate& m_delegate;
};

} // namespace pw
