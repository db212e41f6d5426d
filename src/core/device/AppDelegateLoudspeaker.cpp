/*
 * Passes each notice from the platform's relay to the matching static event, with or without its
 * argument. Nothing is forwarded until SetReadyForMessages has started the relay.
 */
#include "core/device/AppDelegateLoudspeaker.h"

#include "platform/Platform.h"

#include <map>

namespace pw {

void AppDelegateLoudspeaker::SetReadyForMessages() {
    // Raised before the relay starts, so listeners can use it to subscribe in time for the first
    // notice.
    SendReadyToRecieveMessagesEvent();
    Platform::Get().relay.Start({this, &Broadcast});
}

void AppDelegateLoudspeaker::Broadcast(AppNotice notice, const std::string& argument) {
    using enum AppNotice;
    // Built once, on the first notice; the pointers stay good because the events are static.
    static const std::map<AppNotice, StaticEvent<const std::string&>*> WITH_ARGUMENT = {
        {REGISTERED_FOR_REMOTE_NOTIFICATIONS, &RegisteredForRemoteNotifications},
        {RECEIVED_REMOTE_NOTIFICATION, &ReceivedRemoteNotification},
        {OPEN_URL, &OpenURL},
    };
    static const std::map<AppNotice, StaticEvent<>*> PLAIN = {
        {FAILED_TO_REGISTER_FOR_REMOTE_NOTIFICATIONS, &FailedToRegisterForRemoteNotifications},
        {RECEIVED_LOCAL_NOTIFICATION, &ReceivedLocalNotification},
        {MEMORY_WARNING, &ReceivedMemoryWarning},
        {SIGNIFICANT_TIME_CHANGE, &SignificantTimeChange},
        {WILL_CHANGE_STATUS_BAR_FRAME, &WillChangeStatusBarFrame},
        {WILL_CHANGE_STATUS_BAR_ORIENTATION, &WillChangeStatusBarOrientation},
        {DID_FINISH_LAUNCHING, &ApplicationDidFinishLaunching},
        {DID_BECOME_ACTIVE, &ApplicationDidBecomeActive},
        {WILL_RESIGN_ACTIVE, &ApplicationWillResignActive},
        {WILL_TERMINATE, &ApplicationWillTerminate},
    };
    if (WITH_ARGUMENT.contains(notice)) {
        WITH_ARGUMENT.at(notice)->Raise(argument);
    } else {
        // A notice in neither map makes at() throw std::out_of_range, so a new AppNotice needs an
        // entry in one of them.
        PLAIN.at(notice)->Raise();
    }
}

} // namespace pw
