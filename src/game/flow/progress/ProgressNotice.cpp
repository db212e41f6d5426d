/*
 * Shows the notice after a decision that gave no progression, and hides it as soon as one does.
 */
#include "game/flow/progress/ProgressNotice.h"

#include "engine/fields/Fields.h"
#include "game/common/GameplayEvents.h"

namespace pw {

PW_REGISTER(ProgressNotice);

void ProgressNotice::Describe(Fields<ProgressNotice>& fields) {
    fields.Inherit<TimedNotice>();
}

void ProgressNotice::OnCreate() {
    // This override replaces the base version, so the base setup has to be called explicitly.
    TimedNotice::OnCreate();
    GameplayEvents::PlayerChoiceEvent.Add(this, &ProgressNotice::OnDecision);
}

void ProgressNotice::OnDecision(PlayerChoice /*choice*/, bool giveProgression, MinigameType /*type*/) {
    if (giveProgression) {
        Hide();
    } else {
        Show();
    }
}

} // namespace pw
