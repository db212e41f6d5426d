/*
 * Maps four keys to the members that decide the request for permission: one switch and three
 * counts, of boots, sessions and plays.
 */
#include "settings/services/PushNotificationSettings.h"

#include "serverobjects/KeyMap.h"

namespace pw {

void PushNotificationSettings::AddMappings(KeyMap& keys) const {
    keys.Add("registerForNotifications", &PushNotificationSettings::registerForNotifications);
    keys.Add("bootsRequired", &PushNotificationSettings::bootsRequired);
    keys.Add("sessionsRequired", &PushNotificationSettings::sessionsRequired);
    keys.Add("playsRequired", &PushNotificationSettings::playsRequired);
}

} // namespace pw
