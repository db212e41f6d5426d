#pragma once

#include "backend/Callbacks.h"
#include "backend/queue/Request.h"
#include "backend/requests/BaseOptions.h"

namespace pw {

/// Queues a request through the facade, with the arguments, the group and the cache time-out of its options.
void SendRequest(Request request, const BaseOptions& options, ErrorCallback error, AnswerCallback success,
                 AnswerCallback cache = {});

} // namespace pw
