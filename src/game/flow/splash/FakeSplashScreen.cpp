/*
 * Adds a second trigger to the inherited cover: Lift also runs on the level-generated event.
 */
#include "game/flow/splash/FakeSplashScreen.h"

#include "engine/fields/Fields.h"
#include "game/common/GameplayEvents.h"

namespace pw {

PW_REGISTER(FakeSplashScreen);

void FakeSplashScreen::OnCreate() {
    GameplayEvents::LevelGeneratedEvent.Add(this, &FakeSplashScreen::Lift);
    GameFakeSplash::OnCreate();
}

} // namespace pw
