/*
 * Maps four keys to the members behind the rating prompt: two switches, the star threshold and the
 * number of games.
 */
#include "settings/services/RatingsSettings.h"

#include "serverobjects/KeyMap.h"

namespace pw {

void RatingsSettings::AddMappings(KeyMap& keys) const {
    keys.Add("enabled", &RatingsSettings::enabled);
    keys.Add("native", &RatingsSettings::native);
    keys.Add("ratingReviewThreshold", &RatingsSettings::ratingReviewThreshold);
    keys.Add("showAfterXGames", &RatingsSettings::showAfterXGames);
}

} // namespace pw
