#pragma once

#include "engine/scene/Component.h"

namespace pw {

/// Winds the driver's window down and up.
class DoorController : public Component {
public:
    void OpenWindow(Callback<> onComplete = {});
    void CloseWindow(Callback<> onComplete = {});
};

} // namespace pw
