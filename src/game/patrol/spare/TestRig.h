#pragma once

#include "engine/scene/Component.h"
#include "game/common/Enums.h"
#include "kit/touch/Controllable.h"

namespace pw {

class Rigidbody;

/// A body for trying out input: the joystick on its object drives it about, and it collects the triggers it touches.
class DummyPlayer : public Component, public IJoyControllable {
public:
    static void Describe(Fields<DummyPlayer>& fields);

    void ControlStart() override { m_inputDown = true; }
    void ControlChanged(Vec2 offset) override { m_direction = {offset.x, 0, offset.y}; }
    void ControlStop() override;

private:
    void OnCreate() override;
    void OnPhysicsStep() override;
    void OnTriggerEnter(Collider& other) override;

    float m_speed = 5;
    Ref<Rigidbody> m_rigidbody;
    bool m_inputDown = false;
    Vec3 m_direction{0};
};

/// For trying out stage switching: its object shows in every stage but the pursuit.
class DummyDriver : public Component {
private:
    void OnCreate() override;
    void OnMinigameStarted(MinigameType type) { Object().SetActive(type != MinigameType::CHASE); }
};

/// Marks a figure as belonging to a getaway car.
class Fugitive : public Component {
public:
    static void Describe(Fields<Fugitive>& fields);

private:
    Ref<SceneObject> m_car;
};

} // namespace pw
