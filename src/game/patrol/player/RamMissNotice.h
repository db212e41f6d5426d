#pragma once

#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"

namespace pw {

/// Says so for a moment when a ram has missed its car, since the buttons stay up for another try.
class RamMissNotice : public Component {
public:
    static void Describe(Fields<RamMissNotice>& fields);

private:
    void OnCreate() override;
    void Show();

    Ref<SceneObject> m_notice;
    float m_showTime = 1.6f; // seconds
    RoutineHandle m_hiding;
};

} // namespace pw
