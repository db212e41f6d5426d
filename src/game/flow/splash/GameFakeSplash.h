#pragma once

#include "engine/scene/Component.h"

namespace pw {

/// A cover that holds the load gate until the first-person scene is there. Nothing may hold one unless that will come.
class GameFakeSplash : public Component {
protected:
    void OnCreate() override;
    void Lift();
};

} // namespace pw
