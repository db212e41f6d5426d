/*
 * Lets services and game code signal each other without holding references to one another: a
 * sender calls a Send method, which does nothing but raise the matching event with its argument.
 * The events are inline statics, so the whole program shares one of each, however many files
 * include them.
 */
#pragma once

#include "base/Event.h"

namespace pw {

// A declaration is enough, since the events pass pop-ups by reference; listeners to other events
// need not include the pop-up's header.
class PopUpBase;

/// What the kit's services tell each other and the game.
struct CoreEvents {
    static inline StaticEvent<> SystemBackPressed;
    // Listeners get the pop-up itself, so it must still exist while the event is raised, on
    // closing too.
    static inline StaticEvent<PopUpBase&> PopupShown;
    static inline StaticEvent<PopUpBase&> PopupClosed;
    /// The high-priority events come ahead of the services' own handling, and the low-priority ones after it.
    static inline StaticEvent<bool> highPriorityOnApplicationPause;
    static inline StaticEvent<bool> lowPriorityOnApplicationPause;
    static inline StaticEvent<> highPriorityOnApplicationQuit;
    static inline StaticEvent<> lowPriorityOnApplicationQuit;
    static inline StaticEvent<> newPlayRecorded;
    static inline StaticEvent<> OnIDFACompleted;
    static inline StaticEvent<> OnSplashScreenCompleted;
    static inline StaticEvent<> OnCanvasChanged;

    static void SendSystemBackPressedEvent() { SystemBackPressed.Raise(); }
    static void SendPopupShownEvent(PopUpBase& popUp) { PopupShown.Raise(popUp); }
    static void SendPopupClosedEvent(PopUpBase& popUp) { PopupClosed.Raise(popUp); }
    // Nothing here enforces the order of the two priorities. It holds only if the sender raises
    // this one, does its own handling, and then raises the low one; the same goes for quitting.
    static void SendHighPriorityOnApplicationPauseEvent(bool pause) { highPriorityOnApplicationPause.Raise(pause); }
    static void SendLowPriorityOnApplicationPauseEvent(bool pause) { lowPriorityOnApplicationPause.Raise(pause); }
    static void SendHighPriorityOnApplicationQuitEvent() { highPriorityOnApplicationQuit.Raise(); }
    static void SendLowPriorityOnApplicationQuitEvent() { lowPriorityOnApplicationQuit.Raise(); }
    static void SendNewPlayRecordedEvent() { newPlayRecorded.Raise(); }
    static void SendOnIDFACompleted() { OnIDFACompleted.Raise(); }
    static void SendOnSplashScreenCompleted() { OnSplashScreenCompleted.Raise(); }
    static void SendOnCanvasChangedEvent() { OnCanvasChanged.Raise(); }
};

} // namespace pw
