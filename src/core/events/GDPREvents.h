#pragma once

#include "base/Event.h"

namespace pw {

/// Tells the advertising and attribution services whether they may track the player.
struct GDPREvents {
    static inline StaticEvent<bool> GDPRCanTrackEvent;
    /// The same decision, two seconds later.
    static inline StaticEvent<bool> DelayedGDPRCanTrackEvent;

    static void SendGDPRCanTrackEvent(bool canTrack) { GDPRCanTrackEvent.Raise(canTrack); }
    static void SendDelayedGDPRCanTrackEvent(bool canTrack) { DelayedGDPRCanTrackEvent.Raise(canTrack); }
};

} // namespace pw
