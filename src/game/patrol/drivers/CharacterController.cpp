/*
 * Plays a figure's animations and recolours its body. Every named Play method of the class ends in
 * the one Play here, which decides on the cross-fade, while Dress swaps the body's geometry for a
 * coloured copy.
 */
#include "game/patrol/drivers/CharacterController.h"

#include "engine/fields/Fields.h"
#include "engine/render/Mesh.h"
#include "engine/render/Sprite.h"
#include "engine/render/renderers/SkinnedMeshRenderer.h"
#include "game/patrol/drivers/FigureLook.h"
#include "kit/AnimatorHelper.h"

namespace pw {

PW_REGISTER(CharacterController);

void CharacterController::Describe(Fields<CharacterController>& fields) {
    fields.Add("animatorHelper", &CharacterController::m_animatorHelper);
    fields.Add("mugShot", &CharacterController::m_mugShot);
    fields.Add("head", &CharacterController::m_head);
    fields.Add("seatbelt", &CharacterController::m_seatbelt);
    fields.Add("looks", &CharacterController::m_looks);
}

void CharacterController::Dress(const FigureLook& look) {
    // The seat belt and the props wear no colours of the figure's own.
    const Ref<SceneObject> body = Object().Find("Body");
    const Ref<SkinnedMeshRenderer> renderer = body ? body->GetComponent<SkinnedMeshRenderer>() : nullptr;
    const MeshRenderer::Geometry* plain = renderer ? renderer->GetGeometry() : nullptr;
    // A figure without a body, a skinned renderer or geometry keeps its looks unchanged.
    if (!plain) {
        return;
    }
    // The copy leaves the renderer's present geometry untouched while the new meshes are made from
    // it.
    auto dressed = std::make_shared<MeshRenderer::Geometry>(*plain);
    for (std::shared_ptr<const Mesh>& level : dressed->levels) {
        // Each level is replaced; one left out would still show the old colours.
        level = DressMesh(*level, look.factors);
    }
    renderer->SetGeometry(std::move(dressed));
}

void CharacterController::DisableSeatbelt() {
    // The belt is optional, unlike the animator helper, which Play uses without a check.
    if (m_seatbelt) {
        m_seatbelt->SetActive(false);
    }
}

void CharacterController::Play(std::string_view state, Callback<> onComplete) {
    constexpr float CROSS_FADE = 0.1f; // a decision can interrupt any of them
    // An empty state name means nothing has played yet, so the first animation starts with no
    // fade; later ones fade over 0.1 s.
    const bool isActing = !m_animatorHelper->GetCurrentStateName().empty();
    m_animatorHelper->Play(state, std::move(onComplete), 0, false, isActing ? CROSS_FADE : 0);
}

} // namespace pw
