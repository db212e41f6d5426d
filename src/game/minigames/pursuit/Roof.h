#pragma once

#include "engine/scene/Component.h"

namespace pw {

/// The patrol car's cabin, which is taken off while the camera sits inside it.
class Roof : public Component {
private:
    void OnCreate() override;
};

} // namespace pw
