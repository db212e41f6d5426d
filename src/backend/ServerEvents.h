#pragma once

#include "base/Event.h"

namespace pw {

class JsonTable;
struct PlayerDocument;

/// What the back-end client announces. The player is null when the answer held none.
struct ServerEvents {
    PW_EVENT(NewPlayer, SendNewPlayerEvent, const PlayerDocument*);
    PW_EVENT(GotPlayer, SendGotPlayerEvent, const PlayerDocument*);
    /// The "extra_data" of any answer, ahead of that answer's callbacks.
    PW_EVENT(ExtraData, SendExtraDataEvent, const JsonTable&);
};

} // namespace pw
