#pragma once

#include <cstdint>
#include <string_view>

namespace pw {

/// Schedules the reminders of the settings when the game loses focus, and cancels them when it is back.
class LocalPushNotification {
public:
    static constexpr int NOT_SCHEDULED = -1;

    void Initialise() { CancelAllLocalNotifications(); }
    void DoOnApplicationFocus(bool hasFocus);

    /// Returns the id by which to cancel it. A delay of 0 schedules nothing.
    int SendLocalPushNotification(std::int64_t inMilisecons, std::string_view title, std::string_view messageBody,
                                  std::string_view cancelKey = {});
    void CancelLocalNotification(std::string_view cancelKey, int cancelID);
    void CancelAllLocalNotifications();
};

} // namespace pw
