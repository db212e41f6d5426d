#pragma once

#include "base/Event.h"

namespace pw {

class JsonTable;
struct Player;

/// What the back-end client announces. The player is null when the answer held none.
struct ServerEvents {
    PW_EVENT(NewPlayer, SendNewPlayerEvent, const Player*);
    PW_EVENT(GotPlayer, SendGotPlayerEvent, const Player*);
    /// The "extra_data" of any answer, ahead of that answer's callbacks.
    PW_EVENT(ExtraData, SendExtraDataEvent, const JsonTable&);
};

} // namespace pw
