#pragma once

#include "base/Event.h"

namespace pw {

/// What the load gate announces.
struct BVLoadEvents {
    /// Raised whenever someone leaves the gate and it is then empty, so possibly more than once.
    static inline StaticEvent<> LoadScreenClosedEvent;

    static void SendLoadScreenClosedEvent() { LoadScreenClosedEvent.Raise(); }
};

} // namespace pw
