/*
 * Runs the overlay of a pursuit from two sources: events for the outcome, and a poll in each frame
 * for touches and the distance. The steering hint goes at the first touch, the catch or the
 * escape, and nothing here brings it back.
 */
#include "game/minigames/pursuit/ChaseGameScreen.h"

#include "core/Brelvo.h"
#include "engine/fields/Fields.h"
#include "engine/ui/graphics/Text.h"
#include "game/common/GameplayEvents.h"
#include "game/common/LevelFlow.h"
#include "game/minigames/pursuit/ChaseMinigame.h"
#include "game/minigames/pursuit/PlayerChaseCar.h"
#include "game/patrol/player/PlayerCar.h"
#include "game/patrol/traffic/CarManager.h"
#include "kit/touch/BVInput.h"

namespace pw {

PW_REGISTER(ChaseGameScreen);

void ChaseGameScreen::Describe(Fields<ChaseGameScreen>& fields) {
    fields.Inherit<GameScreen>();
    fields.Add("escapedFeedback", &ChaseGameScreen::m_escapedFeedback);
    fields.Add("swipeFTUE", &ChaseGameScreen::m_swipeFTUE);
    fields.Add("gap", &ChaseGameScreen::m_gap);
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
    ShowGap();
}

/// Counts down to the catch, in whole units, while the pursuit is open and the suspect ahead.
void ChaseGameScreen::ShowGap() {
    const Ref<Minigame> stage = LevelFlow::Exist() ? LevelFlow::Get()->GetCurrentMiniGame() : nullptr;
    const Ref<ChaseMinigame> pursuit = stage ? stage->GetComponent<ChaseMinigame>() : nullptr;
    const Ref<PlayerCar> patrolCar = CarManager::GetCurrentPlayerCar();
    const std::optional<float> lead = patrolCar && pursuit && pursuit->IsUndecided()
                                          ? patrolCar->GetComponent<PlayerChaseCar>()->GapToCatch()
                                          : std::nullopt;
    // An empty lead compares as less than any number, so this is false without one too, and the
    // dereference below is reached only with a value.
    m_gap->Object().SetActive(lead > 0.0f); // at 0 the catch is made
    if (!(lead > 0.0f)) {
        return;
    }
    const auto gap = static_cast<int>(std::ceil(*lead));
    // The label is rewritten only when the whole number changes: leads of 12.7 and 12.1 both round
    // up to 13. The starting -1 matches no gap that gets this far, so the first one is written.
    if (gap != std::exchange(m_shownGap, gap)) {
        m_gap->SetText(Brelvo::GetLocalisedText("Chase.Gap", std::int64_t{gap}));
    }
}

void ChaseGameScreen::OnSuspectEscaped() {
    HideHint();
    m_escapedFeedback->SetActive(true);
}

} // namespace pw
