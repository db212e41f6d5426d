/*
 * Stages an arrest when the player choice event reports one in the interrogation. The event starts
 * the staging animation and shows the officer's arms. While the arms are active, each late update
 * sets them on the main camera, until the callback of their clip hides them.
 */
#include "game/minigames/interrogation/ArrestMoment.h"

#include "engine/fields/Fields.h"
#include "engine/render/Camera.h"
#include "game/common/GameplayEvents.h"
#include "kit/AnimatorHelper.h"

namespace pw {

PW_REGISTER(ArrestMoment);

void ArrestMoment::Describe(Fields<ArrestMoment>& fields) {
    fields.Add("animatorHelper", &ArrestMoment::m_animatorHelper);
    fields.Add("officerArms", &ArrestMoment::m_officerArms);
}

void ArrestMoment::OnCreate() {
    GameplayEvents::PlayerChoiceEvent.Add(this, &ArrestMoment::OnPlayerChoice);
}

void ArrestMoment::OnLateUpdate() {
    // The camera can move while the clip plays, so placing the arms once would not be enough.
    if (m_officerArms && m_officerArms->Object().IsActiveSelf()) {
        HoldArmsToCamera();
    }
}

void ArrestMoment::OnPlayerChoice(PlayerChoice choice, bool /*giveProgression*/, MinigameType type) {
    // The event also carries a minigame type, so an ARREST from elsewhere is ignored.
    if (choice == PlayerChoice::ARREST && type == MinigameType::INTERROGATION) {
        m_animatorHelper->Play(ANIM_ARREST);
        ShowOfficerArms();
    }
}

void ArrestMoment::ShowOfficerArms() {
    // Without their clip, nothing would take the arms out of the view again.
    if (!m_officerArms || !m_officerArms->HasAnimationStateWithName(ANIM_CUFFS)) {
        return;
    }
    m_officerArms->Object().SetActive(true);
    // Placed at once, so that the arms do not first appear where they were last left.
    HoldArmsToCamera();
    m_officerArms->Play(ANIM_CUFFS, {this, &ArrestMoment::HideOfficerArms});
}

void ArrestMoment::HideOfficerArms() {
    if (m_officerArms) {
        m_officerArms->Object().SetActive(false);
    }
}

void ArrestMoment::HoldArmsToCamera() {
    if (const Ref<Camera> camera = Camera::Main()) {
        SceneObject& arms = m_officerArms->Object();
        arms.SetPosition(camera->Object().Position());
        arms.SetRotation(camera->Object().Rotation());
    }
}

} // namespace pw
