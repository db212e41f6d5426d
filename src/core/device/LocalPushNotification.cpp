/*
 * Turns the reminders of the settings into platform notifications when focus is lost, and clears
 * them when it returns. Reminders and direct callers share one send method, whose id is what a
 * single cancel needs. The reminders' own ids are dropped, since they are cleared all together.
 */
#include "core/device/LocalPushNotification.h"

#include "base/Log.h"
#include "core/Brelvo.h"
#include "core/utils/TimeUtils.h"
#include "platform/Platform.h"
#include "platform/services/Notifications.h"
#include "settings/GameSettings.h"

#include <chrono>

namespace pw {

void LocalPushNotification::DoOnApplicationFocus(bool hasFocus) {
    if (hasFocus) {
        // Clears what direct callers have scheduled too, not just the reminders, so the next loss
        // of focus starts from an empty list.
        CancelAllLocalNotifications();
    } else if (const auto settings = Brelvo::GetGameSettings()) {
        for (const PushNotificationInfo& info : settings->pushNotificationInfos) {
            SendLocalPushNotification(info.timeInMilliSeconds, Brelvo::GetLocalisedText(info.title),
                                      Brelvo::GetLocalisedText(info.message));
        }
    }
}

int LocalPushNotification::SendLocalPushNotification(std::int64_t inMilisecons, std::string_view title,
                                                     std::string_view messageBody, std::string_view /*cancelKey*/) {
    if (inMilisecons == 0) {
        return NOT_SCHEDULED;
    }
    // The division is whole, so the remainder below SECOND is lost: two and a half times SECOND
    // gives a delay of 2.
    const std::chrono::seconds delay(inMilisecons / TimeUtils::SECOND);
    Log::Warning("Set NOTIFICATION {}", delay.count());
    const int id = Platform::Get().notifications.Schedule(delay, title, messageBody);
    Log::Warning("Notification Send with ID: {}", id);
    return id;
}

void LocalPushNotification::CancelLocalNotification(std::string_view /*cancelKey*/, int cancelID) {
    Platform::Get().notifications.Cancel(cancelID);
}

void LocalPushNotification::CancelAllLocalNotifications() {
    Platform::Get().notifications.CancelAll();
}

} // namespace pw
