/*
 * Shows the officer once the level is generated and hides it when the game starts.
 */
#include "game/patrol/player/PoliceOfficer.h"

#include "core/ui/UIAnimator.h"
#include "engine/fields/Fields.h"
#include "game/common/GameplayEvents.h"

namespace pw {

PW_REGISTER(PoliceOfficer);

void PoliceOfficer::Describe(Fields<PoliceOfficer>& fields) {
    fields.Add("animator", &PoliceOfficer::m_animator);
}

void PoliceOfficer::OnCreate() {
    GameplayEvents::LevelGeneratedEvent.Add(this, [this] { Object().SetActive(true); });
    GameplayEvents::GameStarted.Add(this, [this] { Object().SetActive(false); });
}

void PoliceOfficer::Play(std::string_view state, Callback<> done) {
    constexpr float CROSS_FADE = 0.1f;
    // The short cross-fade blends each gesture into the last. The animator is used unchecked, so
    // it must be assigned in the data.
    m_animator->PlayAnimation(state, std::move(done), 0, false, CROSS_FADE);
}

} // namespace pw
