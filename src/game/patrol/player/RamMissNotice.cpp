#include "game/patrol/player/RamMissNotice.h"

#include "engine/fields/Fields.h"
#include "game/common/GameplayEvents.h"

namespace pw {

PW_REGISTER(RamMissNotice);

void RamMissNotice::Describe(Fields<RamMissNotice>& fields) {
    fields.Inherit<TimedNotice>();
}

void RamMissNotice::OnCreate() {
    TimedNotice::OnCreate();
    GameplayEvents::RamMissed.Add(this, &TimedNotice::Show);
    // A ram that connects, or a car let go, ends the try that the notice speaks of.
    GameplayEvents::FinishedRam.Add(this, &TimedNotice::Hide);
}

} // namespace pw
