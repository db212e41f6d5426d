#pragma once

#include "kit/touch/TouchControl.h"

namespace pw {

/// Reports, every frame, how far the finger is from where it went down.
class OffsetControl : public TouchControl {
public:
    void RegisterControllable(IOffsetControllable* controllable) { m_controllable = controllable; }
    void ResetOffset() { SetOffset(Vec2(0)); }

private:
    void OnCreate() override { Listen(); }
    void OnUpdate() override;
};

} // namespace pw
