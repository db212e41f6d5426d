#pragma once

#include "kit/touch/TouchControl.h"

namespace pw {

class Canvas;

/// A stick that appears where the finger goes down, and is dragged along when the finger strays too far.
class VirtualJoystick : public TouchControl {
public:
    static void Describe(Fields<VirtualJoystick>& fields);

    /// Starting replaces it with the controllable on the stick's own object, so register after that.
    void RegisterControllable(IJoyControllable* controllable, bool useFixedUpdate = false);
    void RegisterUIVisuals(SceneObject* visual) { m_uiVisuals = visual; }
    void ResetStickPosition();

private:
    void OnStart() override;
    void OnEnable() override { Listen(); }
    void OnDisable() override { StopListening(); }
    void OnUpdate() override;
    void OnPhysicsStep() override;
    void OnPressChanged(bool held) override;

    void Evaluate();
    void PlaceVisuals() const;

    float m_followDistance = 0.3f; // screen widths
    Ref<Canvas> m_canvas;
    Ref<SceneObject> m_uiVisuals;
    bool m_useFixedUpdate = false;
};

} // namespace pw
