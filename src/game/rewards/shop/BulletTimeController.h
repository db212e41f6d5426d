#pragma once

#include "engine/scene/Component.h"

namespace pw {

/// Eases the game into slow motion while the shop is open. The physics step shortens along with it.
class BulletTimeController : public Component {
public:
    static void Describe(Fields<BulletTimeController>& fields);

private:
    void OnCreate() override;
    void OnScreenShown(bool shown);

    // Seconds of real time.
    float m_lerpInTime = 1.0f;
    float m_lerpOutTime = 0.5f;
    float m_timeScale = 0.2f;

    float m_startTimeScale = 1;
    RoutineHandle m_timeScaleCoroutine;
};

} // namespace pw
