#pragma once

#include "base/Callback.h"
#include "engine/routines/Routine.h"

namespace pw {

/// The store's own rating dialog.
namespace NativeReviewRequest {

/// This platform has none: the routine ends after a frame, and calls neither callback.
inline Routine RequestReview(Callback<> /*failedCallback*/, Callback<> /*showedCallback*/) {
    co_await NextFrame();
}

} // namespace NativeReviewRequest

} // namespace pw
