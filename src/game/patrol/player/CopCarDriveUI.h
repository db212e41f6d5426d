#pragma once

#include "engine/scene/Component.h"

namespace pw {

/// An accelerator button that ticks in the hand while it is held.
class CopCarDriveUI : public Component {
public:
    static void Describe(Fields<CopCarDriveUI>& fields);

    void Button_OnAccelerateDown();
    void Button_OnAccelerateUp();

private:
    void OnUpdate() override;
    void OnDisable() override { m_acceleratorDown = false; }

    float m_hapticsTimer = 0;
    bool m_acceleratorDown = false;
};

} // namespace pw
