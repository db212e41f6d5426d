#pragma once

#include "engine/scene/System.h"

namespace pw {

/// Turns a press of the back key (Escape on a keyboard, the back button of a phone) into the kit's system back event.
class BackKey final : public System {
public:
    /// Starts listening, once per world.
    static void Watch();

    void Run(Phase phase) override;
};

} // namespace pw
