#pragma once

#include "engine/scene/Component.h"

namespace pw {

/// Keeps the game's mixer in step with the back-end's audio switch and the player's own.
class AudioController : public Component {
private:
    void OnCreate() override;
    void OnStart() override;
};

} // namespace pw
