#pragma once

#include "engine/scene/Component.h"

namespace pw {

/// Makes a test scene start at a chosen level and stage.
class LevelStageOverrider : public Component {
public:
    static void Describe(Fields<LevelStageOverrider>& fields);

private:
    void OnCreate() override { StartRoutine(OverrideOnceBooted()); }
    Routine OverrideOnceBooted();

    int m_level = 0;
    int m_stage = 0;
};

} // namespace pw
