#pragma once

#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "game/common/Enums.h"

namespace pw {

/// Says for a moment why a decision left the bar where it was: the last stretch of a day is never earned by letting a
/// driver go, and without a word the bar just seems stuck.
class ProgressNotice : public Component {
public:
    static void Describe(Fields<ProgressNotice>& fields);

private:
    void OnCreate() override;
    void OnDecision(PlayerChoice choice, bool giveProgression, MinigameType type);

    Ref<SceneObject> m_notice;
    float m_showTime = 2.8f; // seconds
    RoutineHandle m_hiding;
};

} // namespace pw
