/*
 * Maps two keys to the members that set the journal's waiting time in milliseconds and its count.
 */
#include "settings/services/MutationHistorySettings.h"

#include "serverobjects/KeyMap.h"

namespace pw {

void MutationHistorySettings::AddMappings(KeyMap& keys) const {
    keys.Add("defaultTimeOut", &MutationHistorySettings::defaultTimeOut);
    keys.Add("defaultPositiveMutationsCount", &MutationHistorySettings::defaultPositiveMutationsCount);
}

} // namespace pw
