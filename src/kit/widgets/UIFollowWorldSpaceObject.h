#pragma once

#include "engine/scene/Component.h"

namespace pw {

class Canvas;

/// Keeps a piece of the interface over an object in the world.
class UIFollowWorldSpaceObject : public Component {
public:
    static void Describe(Fields<UIFollowWorldSpaceObject>& fields);

    void SetCanvas(Canvas* canvas);
    void SetTarget(SceneObject* target) { m_followTarget = target; }

private:
    void OnStart() override;
    void OnUpdate() override;

    void MoveOverTarget() const;

    Ref<SceneObject> m_followTarget;
    Ref<Canvas> m_canvas; // the screens' root canvas unless it is set
    bool m_follow = true; // when off, it is placed only once
    Vec2 m_offset{0};
};

} // namespace pw
