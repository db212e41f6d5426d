#pragma once

#include "engine/scene/Component.h"

namespace pw {

/// Dims all but the shop's button, and points at it, for a player with coins to spend who has stayed away for some
/// levels.
class ForceUpgrades : public Component {
public:
    static void Describe(Fields<ForceUpgrades>& fields);

private:
    void OnCreate() override;
    void OnStart() override;
    void ShowNudge(bool show);

    Ref<SceneObject> m_upgradeButton;
    Ref<SceneObject> m_ftue;
    Ref<SceneObject> m_hand;
    bool m_nudgeEnabled = true;
};

} // namespace pw
