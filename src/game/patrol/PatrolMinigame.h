#pragma once

#include "game/common/Minigame.h"

namespace pw {

class CarManager;
class RoadManager;

/// The root of the patrol scene. It stays loaded while a driver is questioned or chased.
class PatrolMinigame : public Minigame {
public:
    static void Describe(Fields<PatrolMinigame>& fields);

    void StartMinigame() override;
    void CleanUp() override;

private:
    void OnCreate() override;
    void OnStart() override;

    Ref<RoadManager> m_roadManager;
    Ref<CarManager> m_carManager;
};

} // namespace pw
