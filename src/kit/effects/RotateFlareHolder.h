#pragma once

#include "engine/scene/Component.h"

namespace pw {

/// Tumbles its object slowly about all three of its axes.
class RotateFlareHolder : public Component {
private:
    void OnUpdate() override;
};

} // namespace pw
