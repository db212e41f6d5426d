#pragma once

#include "base/Callback.h"
#include "base/math/Color.h"

#include <memory>

namespace pw {

class CanvasGroup;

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

    /// A material, which lives at least as long as the tween.
    template <Coloured T>
    Tint(const std::shared_ptr<T>& target)
        : setColour([target](Color colour) { target->SetColor(colour); }),
          setAlpha([target, colour = target->GetColor()](float a) { target->SetColor(colour.WithAlpha(a)); }) {}

    /// A group has only an alpha.
    Tint(CanvasGroup& group);

    Callback<Color> setColour;
    Callback<float> setAlpha;
};

} // namespace pw
