#pragma once

#include "engine/scene/Component.h"

namespace pw {

/// Bound to the sound toggle, after the handler that flips the switch.
class MuteAudio : public Component {
public:
    static void Describe(Fields<MuteAudio>& fields);

    void OnTogglePressed();
};

} // namespace pw
