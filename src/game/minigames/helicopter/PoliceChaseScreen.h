#pragma once

#include "base/math/Color.h"
#include "game/common/screens/SmallScreens.h"

namespace pw {

class Image;

/// The helicopter chase's screen: the cross-hair that fills while the car is held in view and turns to its locked look
/// once full, the road-block button then, and the continue button when the suspect has been stopped.
class PoliceChaseScreen : public GameScreen {
public:
    static void Describe(Fields<PoliceChaseScreen>& fields);

    void OnRoadBlockPressed();
    void OnContinuePressed();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdateCrossHair(float value);
    void OnRoadBlockReady();
    void OnSuspectCaught();
    /// The pill over the cross-hair and the fill's colour say whether the lock is full.
    void ShowLock(bool isFull);

    Ref<Image> m_fill;
    Ref<SceneObject> m_lockedOn;
    Color m_lockingColor;
    Color m_lockedColor;
    Ref<SceneObject> m_start;
    Ref<SceneObject> m_end;
    Ref<SceneObject> m_roadBlock;
    Ref<SceneObject> m_continue;
    bool m_roadBlockShown = false;
};

} // namespace pw
