#include "kit/tween/Tint.h"

#include "engine/ui/CanvasGroup.h"

namespace pw {

Tint::Tint(CanvasGroup& group)
    : setColour(&group, [&group](Color colour) { group.SetAlpha(colour.a); }),
      setAlpha(&group, &CanvasGroup::SetAlpha) {}

} // namespace pw
