#pragma once

#include "engine/scene/Component.h"

namespace pw {

/// Keeps the mouse's arrow out of sight, as for recording a video.
class HideCursor : public Component {
private:
    void OnUpdate() override;
};

} // namespace pw
