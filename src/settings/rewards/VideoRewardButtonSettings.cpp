/*
 * Registers the ad placements, delays and ignore-count rules of the collect, double and triple
 * buttons.
 */
#include "settings/rewards/VideoRewardButtonSettings.h"

#include "serverobjects/KeyMap.h"

namespace pw {

void GameSettings::VideoRewardButtonSettings::AddMappings(KeyMap& keys) const {
    keys.Add("adLocationDouble", &VideoRewardButtonSettings::adLocationDouble);
    keys.Add("adLocationTriple", &VideoRewardButtonSettings::adLocationTriple);
    keys.Add("earningsType", &VideoRewardButtonSettings::earningsType);
    // A count despite its name, not a flag: at 2, a triple is offered after two ignored doubles.
    keys.Add("ignoreDoubleTargetShowTriple", &VideoRewardButtonSettings::ignoreDoubleTargetShowTriple);
    keys.Add("collectButtonDelayTime", &VideoRewardButtonSettings::collectButtonDelayTime);
    keys.Add("doubleTripleButtonDelayTime", &VideoRewardButtonSettings::doubleTripleButtonDelayTime);
    // When true, an ignored triple means the doubles must be ignored afresh before the next
    // triple.
    keys.Add("resetDoubleIgnoreCount", &VideoRewardButtonSettings::resetDoubleIgnoreCount);
}

} // namespace pw
