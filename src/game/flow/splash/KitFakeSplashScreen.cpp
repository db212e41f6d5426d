/*
 * Makes its cover fully opaque on creation, whatever alpha the scene gave it, and destroys the
 * whole object once a level has been generated.
 */
#include "game/flow/splash/KitFakeSplashScreen.h"

#include "engine/fields/Fields.h"
#include "engine/ui/CanvasGroup.h"
#include "game/common/GameplayEvents.h"

namespace pw {

PW_REGISTER(KitFakeSplashScreen);

void KitFakeSplashScreen::Describe(Fields<KitFakeSplashScreen>& fields) {
    fields.Inherit<BVLoadScreen>();
    fields.Add("canvasGroup", &KitFakeSplashScreen::m_canvasGroup);
}

void KitFakeSplashScreen::OnCreate() {
    m_canvasGroup->SetAlpha(1);
    GameplayEvents::LevelGeneratedEvent.Add(this, [this] { Object().Destroy(); });
}

} // namespace pw
