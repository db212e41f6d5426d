#pragma once

#include "engine/scene/Component.h"

namespace pw {

/// Moves its object back whenever the whole world is moved back to keep its coordinates small.
class TooMuchZ : public Component {
public:
    /// Gives another component's object the same treatment, for as long as that component lives.
    static void ShiftWithTheWorld(Component& component);

private:
    void OnCreate() override { ShiftWithTheWorld(*this); }
};

} // namespace pw
