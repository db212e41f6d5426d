#include "backend/requests/SendRequest.h"

#include "core/Ruzevore.h"

namespace pw {

void SendRequest(Request request, const BaseOptions& options, ErrorCallback error, AnswerCallback success,
                 AnswerCallback cache) {
    options.UpdateArgs(request.requestData.args);
    Ruzevore::Server()->AddRequest(request, options.requestGroupId, std::move(error), std::move(success),
                                   std::move(cache), options.cacheTimeOut);
}

} // namespace pw
