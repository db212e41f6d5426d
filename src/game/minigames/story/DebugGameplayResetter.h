#pragma once

#include "engine/scene/Component.h"

namespace pw {

/// For trying a story out: Space gives up the level, as the fail panel's restart does.
class DebugGameplayResetter : public Component {
private:
    void OnUpdate() override;
};

} // namespace pw
