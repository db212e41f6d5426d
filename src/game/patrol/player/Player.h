#pragma once

#include "engine/scene/Component.h"

namespace pw {

class PlayerCar;
class ScannerController;

/// The root of the patrol car's rig. It points the cameras at the car, and lets the view lean after the scanner.
class Player : public Component {
public:
    static void Describe(Fields<Player>& fields);

    void SetChaseCam();
    void SetRotation();
    Ref<ScannerController> GetScannerController() const { return m_scannerController; }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnLateUpdate() override;
    void OnItemEquipped();

    Ref<PlayerCar> m_copCar;
    Ref<ScannerController> m_scannerController;

    /// None until the patrol camera looks at it.
    Ref<SceneObject> m_lookAt;
    float m_startingYaw = 0;
};

} // namespace pw
