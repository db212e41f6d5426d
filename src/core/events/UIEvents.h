#pragma once

#include "base/Event.h"

namespace pw {

/// Reports how many pop-ups are open.
struct UIEvents {
    /// Raised on every change of the count, downwards too.
    static inline StaticEvent<int> PopUpShown;
    static inline StaticEvent<int> PopUpClosed;

    static void SendPopUpShownEvent(int totalActivePopUps) { PopUpShown.Raise(totalActivePopUps); }
    static void SendPopUpClosedEvent(int totalActivePopUps) { PopUpClosed.Raise(totalActivePopUps); }
};

} // namespace pw
