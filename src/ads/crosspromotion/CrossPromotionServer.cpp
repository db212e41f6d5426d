/*
 * Sends the request for the cross-promotion list and passes what comes back to the delegate. An
 * answer from the cache and one from the network take separate callbacks, and an empty answer is
 * dropped.
 */
#include "ads/crosspromotion/CrossPromotionServer.h"

#include "ads/crosspromotion/CrossPromotionDocuments.h"
#include "backend/requests/SendRequest.h"

namespace pw {

void CrossPromotionRequest::RequestCrossPromotion(const BaseOptions& options, ErrorCallback error,
                                                  AnswerCallback success, AnswerCallback cache) {
    // The documents are kept, so a later start finds its list in the cache before the network answers.
    Request request{.method = "GET", .endpoint = "cross-promotion", .cacheToDisk = true};
    // The adverts are the main search in the cache and the locations the helper one, so a cached
    // answer is looked up by both document types that make up the list.
    request.hitCacheSearch = CacheSearchCriteria::Of<CrossPromotionAd>();
    request.helperCacheSearch = {CacheSearchCriteria::Of<CrossPromotionLocationInfo>()};
    SendRequest(std::move(request), options, std::move(error), std::move(success), std::move(cache));
}

// The callbacks are bound to this object and reach the delegate through a reference, so both have
// to be alive when they run.
void CrossPromotionServer::GetCrossPromotion(int cacheTimeout) {
    CrossPromotionRequest::RequestCrossPromotion(Options(cacheTimeout),
                                                 {this, [this] { m_delegate.GetCrossPromotionFailed(); }},
                                                 {this,
                                                  [this](const ResponseObjectHandler* answer) {
                                                      // A null answer ends here: the delegate hears
                                                      // neither success nor failure.
                                                      if (answer) {
                                                          m_delegate.GetCrossPromotionSuccess(*answer);
                                                      }
                                                  }},
                                                 {this, [this](const ResponseObjectHandler* answer) {
                                                      if (answer) {
                                                          m_delegate.GetCrossPromotionCache(*answer);
                                                      }
                                                  }});
}

} // namespace pw
