#pragma once

#include "engine/scene/Component.h"

namespace pw {

/// Shows a badge on the shop's button when the player's coins would buy something.
class UpgradesNotification : public Component {
public:
    static void Describe(Fields<UpgradesNotification>& fields);

private:
    void OnEnable() override;

    Ref<SceneObject> m_notification;
};

} // namespace pw
