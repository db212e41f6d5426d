#pragma once

#include "game/common/Enums.h"
#include "kit/widgets/TimedNotice.h"

namespace pw {

/// Says for a moment why a decision left the bar where it was: the last stretch of a day is never earned by letting a
/// driver go, and without a word the bar just seems stuck.
class ProgressNotice : public TimedNotice {
public:
    static void Describe(Fields<ProgressNotice>& fields);

    ProgressNotice() : TimedNotice(2.8f) {}

private:
    void OnCreate() override;
    void OnDecision(PlayerChoice choice, bool giveProgression, MinigameType type);
};

} // namespace pw
