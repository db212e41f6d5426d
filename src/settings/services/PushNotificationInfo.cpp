/*
 * Maps three keys, the first to a 64-bit number of milliseconds and the others to localisation
 * keys.
 */
#include "settings/services/PushNotificationInfo.h"

#include "serverobjects/KeyMap.h"

namespace pw {

void PushNotificationInfo::AddMappings(KeyMap& keys) const {
    keys.Add("timeInMilliSeconds", &PushNotificationInfo::timeInMilliSeconds);
    keys.Add("title", &PushNotificationInfo::title);
    keys.Add("message", &PushNotificationInfo::message);
}

} // namespace pw
