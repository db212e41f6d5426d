#pragma once

#include "kit/touch/TouchControl.h"

namespace pw {

/// Reports, every frame, how far the finger has moved since the last report.
class DragControl : public TouchControl {
public:
    void RegisterControllable(IDragControllable* controllable) { m_controllable = controllable; }
    void ResetOffset() { SetOffset(Vec2(0)); }

private:
    void OnCreate() override { Listen(); }
    void OnUpdate() override;
};

} // namespace pw
