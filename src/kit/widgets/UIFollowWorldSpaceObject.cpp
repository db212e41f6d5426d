/*
 * Converts the target's world position to a canvas position and puts this object there, once at
 * the start and then each frame while m_follow is on. Setting a target or canvas moves nothing by
 * itself; the next update does that.
 */
#include "kit/widgets/UIFollowWorldSpaceObject.h"

#include "core/ui/ScreenManager.h"
#include "engine/fields/Fields.h"
#include "engine/ui/Canvas.h"
#include "kit/helpers/CanvasPositioningExtensions.h"

namespace pw {

PW_REGISTER(UIFollowWorldSpaceObject);

void UIFollowWorldSpaceObject::Describe(Fields<UIFollowWorldSpaceObject>& fields) {
    fields.Add("followTarget", &UIFollowWorldSpaceObject::m_followTarget);
    fields.Add("canvas", &UIFollowWorldSpaceObject::m_canvas);
    fields.Add("follow", &UIFollowWorldSpaceObject::m_follow);
    fields.Add("offset", &UIFollowWorldSpaceObject::m_offset);
}

void UIFollowWorldSpaceObject::SetCanvas(Canvas* canvas) {
    m_canvas = canvas;
}

void UIFollowWorldSpaceObject::OnStart() {
    if (!m_canvas) {
        m_canvas = ScreenManager::Instance()->GetCanvas();
    }
    MoveOverTarget();
}

void UIFollowWorldSpaceObject::OnUpdate() {
    if (m_follow) {
        MoveOverTarget();
    }
}

void UIFollowWorldSpaceObject::MoveOverTarget() const {
    // With no target or no canvas, the object stays where it is.
    if (m_followTarget && m_canvas) {
        const Vec3 place = CanvasPositioningExtensions::WorldToCanvasPosition(*m_canvas, m_followTarget->Position());
        // The offset is added after the conversion, so it counts in canvas units and not in world
        // units.
        Object().SetLocalPosition(place + Vec3(m_offset, 0));
    }
}

} // namespace pw
