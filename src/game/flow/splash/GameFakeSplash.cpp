/*
 * Registers the cover with the game core on creation; Lift takes that registration back before it
 * destroys the object.
 */
#include "game/flow/splash/GameFakeSplash.h"

#include "core/Ruzevore.h"
#include "engine/fields/Fields.h"
#include "game/common/GameplayEvents.h"

namespace pw {

PW_REGISTER(GameFakeSplash);

void GameFakeSplash::OnCreate() {
    GameplayEvents::FirstPersonCopSceneLoadedEvent.Add(this, &GameFakeSplash::Lift);
    Ruzevore::GameCore()->RegisterObject(this);
}

void GameFakeSplash::Lift() {
    Ruzevore::GameCore()->UnregisterObject(this);
    Object().Destroy();
}

} // namespace pw
