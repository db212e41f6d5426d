/*
 * Registers the switches of the advertising-id prompt, all of them bools.
 */
#include "settings/services/BVIDFASettings.h"

#include "serverobjects/KeyMap.h"

namespace pw {

void BVIDFASettings::AddMappings(KeyMap& keys) const {
    // The only switch here that starts false. The other six start true, so turning one of them off
    // takes an explicit false.
    keys.Add("delayGDPRshow", &BVIDFASettings::delayGDPRshow);
    keys.Add("enabled", &BVIDFASettings::enabled);
    keys.Add("showOnBoot", &BVIDFASettings::showOnBoot);
    keys.Add("softForceAccept", &BVIDFASettings::softForceAccept);
    keys.Add("showSoftMessage", &BVIDFASettings::showSoftMessage);
    keys.Add("useBrelvoStyleOnSoft", &BVIDFASettings::useBrelvoStyleOnSoft);
    keys.Add("showOnOldOS", &BVIDFASettings::showOnOldOS);
}

} // namespace pw
