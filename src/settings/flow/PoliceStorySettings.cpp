/*
 * Binds four text keys to the story-level fields: how often one is played, whether the list loops,
 * its order, and the taser offer.
 */
#include "settings/flow/PoliceStorySettings.h"

#include "serverobjects/KeyMap.h"

namespace pw {

void PoliceStorySettings::AddMappings(KeyMap& keys) const {
    keys.Add("policeStoryEveryXLevels", &PoliceStorySettings::policeStoryEveryXLevels);
    keys.Add("policeStoryLevelsLoop", &PoliceStorySettings::policeStoryLevelsLoop);
    keys.Add("policeStoryLevelOrder", &PoliceStorySettings::policeStoryLevelOrder);
    keys.Add("offerTaser", &PoliceStorySettings::offerTaser);
}

} // namespace pw
