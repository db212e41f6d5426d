/*
 * Walks a character straight ahead at a constant pace, 6.5 metres in 5 seconds or 1.3 metres a
 * second, until the time runs out or Tase ends it early.
 */
#pragma once

#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"

namespace pw {

class Animator;

/// The walking suspect of the third-person taser scene: it walks ahead until tased.
class Suspect : public Component {
public:
    static constexpr std::string_view ANIM_IDLE = "Character-Idle";
    static constexpr std::string_view ANIM_WALK = "Character_Walk";
    static constexpr std::string_view ANIM_FLOOR = "Character-Floor";
    static constexpr std::string_view ANIM_HANDSUP = "Character-HandsUp";
    static constexpr std::string_view ANIM_HANDSUP_LOOP = "Character-HandsUpLoop";
    static constexpr std::string_view ANIM_ELECTROCUTED = "Character-Elettricuted";
    static constexpr float WALK_DISTANCE = 6.5f; // metres
    static constexpr float WALK_TIME = 5;        // seconds

    static void Describe(Fields<Suspect>& fields);

    void Tase();

private:
    void OnCreate() override;
    // Takes both points by value because the coroutine reads them again after each frame's wait,
    // when OnCreate's locals are gone.
    Routine Walk(Vec3 from, Vec3 to);

    Ref<Animator> m_animator;
    // Kept so that Tase can stop the walk; otherwise the suspect would slide on while the shock
    // animation plays.
    RoutineHandle m_walk;
};

} // namespace pw
