#pragma once

#include "engine/scene/Component.h"

namespace pw {

/// Receives the animation events of the wasted countdown in a story scene.
class WastedPanelCountdown : public Component {
public:
    static void Describe(Fields<WastedPanelCountdown>& fields);

    void Anim_RestartLevel();
    void OnFadeInComplete();

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnLevelGenerated() {}
};

} // namespace pw
