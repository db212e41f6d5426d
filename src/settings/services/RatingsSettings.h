#pragma once

#include "serverobjects/ServerObjectBase.h"

namespace pw {

/// The prompt that asks for a rating.
struct RatingsSettings : ServerObjectBase {
    bool enabled = false;
    bool native = true;
    int ratingReviewThreshold = 4; // fewer stars lead to feedback, not to the store
    int showAfterXGames = 2;

    void AddMappings(KeyMap& keys) const override;
};

namespace RatingExtension {

inline bool GetRatingEnabled(const RatingsSettings& settings) {
    return settings.enabled;
}

} // namespace RatingExtension

} // namespace pw
