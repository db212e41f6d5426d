#pragma once

#include "engine/scene/Component.h"
#include "game/common/Enums.h"

namespace pw {

class AnimatorHelper;

/// Gives an arrest at the window a moment of its own: when the player arrests the driver, the animator plays the
/// state that stages it (the cuffs' stamp on the screen, the patrol car's lights on the set), and the officer's own
/// hands come up into the view with the cuffs and drop away again. It is timed to end before the stage hands back to
/// the road, so it fits between the driver's arrest and the fade.
class ArrestMoment : public Component {
public:
    static void Describe(Fields<ArrestMoment>& fields);

    /// The state that the animator plays.
    static constexpr std::string_view ANIM_ARREST = "Arrest-Moment";
    /// The clip of the officer's arms, as long as the driver's.
    static constexpr std::string_view ANIM_CUFFS = "HumanoidCharacter-CuffTop";

private:
    void OnCreate() override;
    void OnLateUpdate() override;
    void OnPlayerChoice(PlayerChoice choice, bool giveProgression, MinigameType type);
    void ShowOfficerArms();
    void HideOfficerArms();
    /// The arms are modelled from the eye, so they stand where the camera stands and look where it looks.
    void HoldArmsToCamera();

    Ref<AnimatorHelper> m_animatorHelper;
    /// Hidden but for the moment itself.
    Ref<AnimatorHelper> m_officerArms;
};

} // namespace pw
