#pragma once

#include "base/Statics.h"
#include "engine/scene/Component.h"

namespace pw {

/// Freezes game time for as long as any of these exists.
class PauseTimeScale : public Component {
    void OnCreate() override;
    void OnDestroy() override;

    static inline Static<int> s_pauseCount;
};

} // namespace pw
