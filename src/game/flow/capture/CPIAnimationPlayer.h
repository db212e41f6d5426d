#pragma once

#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "kit/touch/TouchArea.h"

#include <vector>

namespace pw {

class Animator;
class TimelinePlayer;
class VideoPlayer;

/// Plays everything under its objects (animators, timelines, videos) while a finger is held on the screen, and
/// freezes it smoothly when the finger lifts: the capture scene's footage for the game's own adverts.
class CPIAnimationPlayer : public Component {
public:
    static void Describe(Fields<CPIAnimationPlayer>& fields);

    void Play(float time);
    void Stop(float time);
    bool IsEnabled() const { return m_enabled; }
    bool IsPlaying() const { return m_playing; }

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnInput(TouchArea::PressType press);
    void OnLevelComplete() { m_enabled = false; }
    Routine RampSpeed(Ref<Animator> animator, float from, float to, float seconds);
    Routine RampTimeScale(float from, float to, float seconds);

    std::vector<Ref<SceneObject>> m_rootObjects;
    float m_playStopTime = 0.5f; // seconds
    std::vector<Ref<Animator>> m_animators;
    std::vector<Ref<TimelinePlayer>> m_directors;
    std::vector<Ref<VideoPlayer>> m_videos;
    bool m_enabled = true;
    bool m_playing = false;
};

} // namespace pw
