#pragma once

#include "engine/scene/Component.h"

namespace pw {

/// An aid for tuning a preset: F2 to F7 turn the sun about its three axes, and F1 resets it. It stands in no scene.
class SunControl : public Component {
    void OnUpdate() override;
};

} // namespace pw
