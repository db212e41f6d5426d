#pragma once

#include "engine/scene/Component.h"
#include "game/common/Enums.h"

namespace pw {

class AnimatorHelper;

/// Gives an arrest at the window a moment of its own: when the player arrests the driver, the animator plays the
/// state that stages it (the cuffs' stamp on the screen, the patrol car's lights on the set). It is timed to end
/// before the stage hands back to the road, so it fits between the driver's arrest and the fade.
class ArrestMoment : public Component {
public:
    static void Describe(Fields<ArrestMoment>& fields);

    /// The state that the animator plays.
    static constexpr std::string_view ANIM_ARREST = "Arrest-Moment";

private:
    void OnCreate() override;
    void OnPlayerChoice(PlayerChoice choice, bool giveProgression, MinigameType type);

    Ref<AnimatorHelper> m_animatorHelper;
};

} // namespace pw
