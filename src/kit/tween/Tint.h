#pragma once

#include "base/Callback.h"
#include "base/math/Color.h"

#include <memory>

namespace pw {

class CanvasGroup;
class MeshRenderer;
struct Material;

template <class T>
concept Coloured = requires(T& target) { target.SetColor(target.GetColor()); };

/// The colour of something that is drawn, as the target of a tween.
struct Tint {
    /// A graphic or a sprite.
    template <Coloured T>
        requires std::derived_from<T, Tracked>
    Tint(T& target)
        : setColour(&target, &T::SetColor),
          setAlpha(&target, [&target, colour = target.GetColor()](float a) { target.SetColor(colour.WithAlpha(a)); }) {}

    /// It lives at least as long as the tween.
    Tint(const std::shared_ptr<Material>& material);
    /// Colours its own copy of its material.
    Tint(MeshRenderer& renderer);
    /// A group has only an alpha.
    Tint(CanvasGroup& group);

    Callback<Color> setColour;
    Callback<float> setAlpha;
};

} // namespace pw
