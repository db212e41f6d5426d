#pragma once

#include "serverobjects/ServerObjectBase.h"

namespace pw {

/// When to ask for permission to send notifications.
struct PushNotificationSettings : ServerObjectBase {
    bool registerForNotifications = false;
    int bootsRequired = 0;
    int sessionsRequired = 0;
    int playsRequired = 0;

    void AddMappings(KeyMap& keys) const override;
};

} // namespace pw
