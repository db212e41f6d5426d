#pragma once

#include "base/Callback.h"

#include <string>

namespace pw {

enum class AppNotice {
    REGISTERED_FOR_REMOTE_NOTIFICATIONS, ///< with the token
    FAILED_TO_REGISTER_FOR_REMOTE_NOTIFICATIONS,
    RECEIVED_REMOTE_NOTIFICATION, ///< with the payload
    RECEIVED_LOCAL_NOTIFICATION,
    OPEN_URL, ///< with the URL
    MEMORY_WARNING,
    SIGNIFICANT_TIME_CHANGE,
    WILL_CHANGE_STATUS_BAR_FRAME,
    WILL_CHANGE_STATUS_BAR_ORIENTATION,
    DID_FINISH_LAUNCHING,
    DID_BECOME_ACTIVE,
    WILL_RESIGN_ACTIVE,
    WILL_TERMINATE,
};

/// Carries the operating system's notices to the game. Until the game has started it, they are dropped.
class MessageRelay {
public:
    void Start(Callback<AppNotice, const std::string&> receiver) { m_receiver = std::move(receiver); }
    void Deliver(AppNotice notice, const std::string& argument = {}) const { m_receiver(notice, argument); }

private:
    Callback<AppNotice, const std::string&> m_receiver;
};

} // namespace pw
