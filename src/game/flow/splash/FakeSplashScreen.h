#pragma once

#include "game/flow/splash/GameFakeSplash.h"

namespace pw {

/// A cover that also lifts when a level has been generated.
class FakeSplashScreen : public GameFakeSplash {
    void OnCreate() override;
};

} // namespace pw
