#pragma once

#include "game/common/Minigame.h"

namespace pw {

class Car;
class CharacterController;
struct Driver;
class VirtualCamera;

/// The root of the scene at the roadside. It parks the stopped car in the theme's set, walks the camera up to the
/// window, lets the driver act, and plays out what the officer decides.
class InterrogationMinigame : public Minigame {
public:
    static void Describe(Fields<InterrogationMinigame>& fields);

    void StartMinigame() override;

private:
    void OnCreate() override;
    void OnStart() override;

    void SpawnScene();
    void Config(Car& car);
    void StartCameraFollow();
    void StopCameraFollow();

    void SetCharacterToLookAtCop();
    void CharacterReact();
    void IdleLookAt();

    void OnButtonPressed(PlayerChoice buttonType, MinigameType type);
    void PlayOutChoice();
    void SendDriverOff(Callback<> onComplete);
    void FinishTicket();

    void ReportActionComplete();
    void CompleteMiniGame();
    void BeforeEndIntFinished();

    Ref<SceneObject> m_carSpawn;
    /// Gives the camera its x and z; its height is that of the driver's head.
    Ref<SceneObject> m_cameraPosition;
    Ref<SceneObject> m_cameraAttach;
    Ref<SceneObject> m_nightLight;
    Ref<SceneObject> m_sceneSpawn;
    /// The set for a theme that has none.
    Ref<SceneObject> m_sceneBackUp;

    Ref<Car> m_spawnedCar;
    Ref<CharacterController> m_spawnedCharacter;
    Ref<VirtualCamera> m_targetCam;
    std::shared_ptr<Driver> m_driverData;
    /// None until the officer has decided, and final from then on.
    std::optional<PlayerChoice> m_choice;
};

} // namespace pw
