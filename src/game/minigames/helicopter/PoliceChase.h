#pragma once

#include "game/common/Minigame.h"

namespace pw {

class Camera;
class TimelinePlayer;

/// The root of the helicopter chase. It takes the picture over from the patrol's camera and runs the chase's three
/// cut-scenes: the start, the loop that follows it, and the end once the road block is called.
class PoliceChase : public Minigame {
public:
    static void Describe(Fields<PoliceChase>& fields);

    void StartMinigame() override;
    /// Called by the start cut-scene as it ends.
    void StartEnded();
    /// Called by the end cut-scene once the suspect has stopped.
    void SuspectCaught();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void OnPoliceChaseEnded();

    Ref<SceneObject> m_scene;
    Ref<Camera> m_camera;
    Ref<TimelinePlayer> m_startScene;
    Ref<TimelinePlayer> m_loopScene;
    Ref<TimelinePlayer> m_endScene;
    Ref<Camera> m_mainCamera;
    bool m_active = false;
    Ref<SceneObject> m_environment;
};

} // namespace pw
