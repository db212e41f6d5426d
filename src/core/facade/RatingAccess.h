#pragma once

#include "core/facade/ManagerAccess.h"
#include "core/rating/RatingsManager.h"

namespace pw {

/// The way to the rating prompt.
class RatingAccess : public ManagerAccess<RatingsManager> {
public:
    void TryShowRatingPopUp() {
        if (m_manager) {
            m_manager->TryShowRatingsPopUp();
        }
    }
};

} // namespace pw
