#pragma once

#include "base/Ref.h"
#include "base/math/Math.h"
#include "engine/scene/Layer.h"

#include <string_view>
#include <vector>

namespace pw {

class SceneObject;

/// Questions about everything that is on the canvases. Positions are pixels from the bottom left.
class Ui {
public:
    /// The object that a press here would reach first, or none.
    static Ref<SceneObject> HitTest(Vec2 pixel);
    /// All that could take a press here, the foremost first.
    static std::vector<Ref<SceneObject>> HitTestAll(Vec2 pixel);
    /// Whether something that would take a press here is on that layer, or lies below an object that is: a screen
    /// whose root is on a layer counts as wholly on it.
    static bool IsOver(Vec2 pixel, Layer layer);
    /// The control that the latest press went down on; none when it went down anywhere else.
    static Ref<SceneObject> Selected();

    /// The objects that have some area on the screen and are not faded out, from the back to the front.
    static std::vector<Ref<SceneObject>> Showing();
    /// The foremost of those with this name, or none.
    static Ref<SceneObject> FindShowing(std::string_view name);
    /// Whether a press at the object's centre would reach it, and be answered.
    static bool CanPress(SceneObject& object);
};

} // namespace pw
