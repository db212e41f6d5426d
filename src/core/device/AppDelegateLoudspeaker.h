/*
 * Offers the operating system's notices as static events, so listeners can subscribe without
 * finding the component. An instance is needed only to start the flow, through
 * SetReadyForMessages.
 */
#pragma once

#include "base/Event.h"
#include "engine/scene/Component.h"
#include "platform/MessageRelay.h"

#include <string>

namespace pw {

/// Raises the operating system's notices as events.
class AppDelegateLoudspeaker : public Component {
public:
    /// With the token, the payload and the URL.
    static inline StaticEvent<const std::string&> RegisteredForRemoteNotifications;
    static inline StaticEvent<const std::string&> ReceivedRemoteNotification;
    static inline StaticEvent<const std::string&> OpenURL;

    // The events from here on carry no argument; if a notice brings one, Broadcast drops it.
    static inline StaticEvent<> FailedToRegisterForRemoteNotifications;
    static inline StaticEvent<> ReceivedLocalNotification;
    static inline StaticEvent<> ReceivedMemoryWarning;
    static inline StaticEvent<> SignificantTimeChange;
    static inline StaticEvent<> WillChangeStatusBarFrame;
    static inline StaticEvent<> WillChangeStatusBarOrientation;
    static inline StaticEvent<> ApplicationDidFinishLaunching;
    static inline StaticEvent<> ApplicationDidBecomeActive;
    static inline StaticEvent<> ApplicationWillResignActive;
    static inline StaticEvent<> ApplicationWillTerminate;
    // Answers to no notice: it is raised by the method below, which SetReadyForMessages calls
    // before starting the relay.
    static inline StaticEvent<> ApplicationReadyToRecieveMessages;

    // Can be called without an instance, but only raises the event and does not start the relay.
    static void SendReadyToRecieveMessagesEvent() { ApplicationReadyToRecieveMessages.Raise(); }

    /// Notices that come before this are lost.
    void SetReadyForMessages();

private:
    // Touches no member, only the static events.
    static void Broadcast(AppNotice notice, const std::string& argument);
};

} // namespace pw
