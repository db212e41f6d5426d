/*
 * Builds the pair of setters through which a tween colours a material, a mesh renderer or a canvas
 * group.
 */
#include "kit/tween/Tint.h"

#include "engine/render/Material.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/ui/CanvasGroup.h"

namespace pw {

Tint::Tint(const std::shared_ptr<Material>& material)
    : setColour([material](Color colour) { material->color = colour; }),
      setAlpha([material, colour = material->color](float alpha) { material->color = colour.WithAlpha(alpha); }) {}

Tint::Tint(MeshRenderer& renderer) : Tint(renderer.OwnMaterial()) {
    // Wraps the material's setters with the renderer as their owner, so that a tween stops when
    // the renderer is gone, although the setters still hold the material.
    setColour = {&renderer, setColour};
    setAlpha = {&renderer, setAlpha};
}

Tint::Tint(CanvasGroup& group)
    : setColour(&group, [&group](Color colour) { group.SetAlpha(colour.a); }),
      setAlpha(&group, &CanvasGroup::SetAlpha) {}

} // namespace pw
