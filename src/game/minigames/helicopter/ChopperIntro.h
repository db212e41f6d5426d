#pragma once

#include "engine/scene/Component.h"

namespace pw {

class AnimatorHelper;

/// The police helicopter over the patrol road of a helicopter level. It flies in when the level starts, hovers while
/// the offer stands, and flies off when the player declines, with its rotor fading in and out as it goes.
class ChopperIntro : public Component {
public:
    static constexpr std::string_view ANIM_IDLE = "Idle";
    static constexpr std::string_view ANIM_INTRO = "Intro";
    static constexpr std::string_view ANIM_HOVER = "Hover";
    static constexpr std::string_view ANIM_OUTRO = "Outro";

    static void Describe(Fields<ChopperIntro>& fields);

    /// The rotor's loudness as the state's progress: it rises over "Intro" and falls over "Outro".
    Routine FadeIn();
    Routine FadeOut();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnGameStarted();
    void OnVIPReady();
    void OnVIPNoThanks();
    /// Waits for the animator to show the state that was asked for, so that the fade never reads the one before.
    Routine UntilShowing(std::string_view state);

    Ref<AnimatorHelper> m_animator;
    Ref<SceneObject> m_camLookAt;
};

} // namespace pw
