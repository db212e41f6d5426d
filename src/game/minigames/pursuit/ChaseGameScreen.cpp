#include "game/minigames/pursuit/ChaseGameScreen.h"

#include "engine/fields/Fields.h"
#include "game/common/GameplayEvents.h"
#include "kit/touch/BVInput.h"

namespace pw {

PW_REGISTER(ChaseGameScreen);

void ChaseGameScreen::Describe(Fields<ChaseGameScreen>& fields) {
    fields.Inherit<GameScreen>();
    fields.Add("escapedFeedback", &ChaseGameScreen::m_escapedFeedback);
    fields.Add("swipeFTUE", &ChaseGameScreen::m_swipeFTUE);
}

void ChaseGameScreen::OnStart() {
    m_escapedFeedback->SetActive(false);
    GameplayEvents::SuspectEscaped.Add(this, &ChaseGameScreen::OnSuspectEscaped);
    GameplayEvents::SuspectCaught.Add(this, &ChaseGameScreen::HideHint);
}

void ChaseGameScreen::OnUpdate() {
    if (BVInput::GetMouseButton(0)) {
        HideHint();
    }
}

void ChaseGameScreen::OnSuspectEscaped() {
    HideHint();
    m_escapedFeedback->SetActive(true);
}

} // namespace pw
