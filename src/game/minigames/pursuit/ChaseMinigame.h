#pragma once

#include "game/common/Minigame.h"

namespace pw {

class Car;

/// The referee of a pursuit. It sets the suspect running on the patrol's road, keeps the clock and the count of
/// crashes, and stages the catch or the escape. The driving is `PlayerChaseCar`'s.
class ChaseMinigame : public Minigame {
public:
    static void Describe(Fields<ChaseMinigame>& fields);

    void StartMinigame() override;
    void CleanUp() override;

    /// The patrol car has hit a bystander.
    void PlayerCollision();
    /// From here on, neither time nor crashes count.
    void SetComplete() { m_complete = true; }
    /// Neither caught nor escaped yet.
    bool IsUndecided() const { return !m_complete && !m_failed; }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    void SetSuspectRunning();

    void Fail();
    void FinishedScaping();
    void LeaveTheCab();

    void OnSuspectCaught();
    void ShowTheCatch();
    void ChopperCam();
    void ReportActionComplete();
    void CompleteMiniGame();

    Ref<Car> m_car;
    float m_runningTime = 0;
    int m_collisionCount = 0;
    bool m_complete = false;
    bool m_failed = false;
};

} // namespace pw
