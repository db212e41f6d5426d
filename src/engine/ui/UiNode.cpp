/*
 * Works out how one object of the UI tree is tinted, clipped, drawn and hit. The constructor looks
 * the components up once, but the queries read their state each time, so a fade or a disabled mask
 * takes effect without a new tree. Tint, clip, press scale and pointer pass-through are gathered
 * along the parent links up to the root.
 */
#include "engine/ui/UiNode.h"

#include "engine/input/Display.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Selectable.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "engine/ui/pointer/PointerHandlers.h"

namespace pw {
namespace {

bool IsInUse(const Component* component) {
    return component && component->IsEnabled();
}

Component* FindPointerHandler(const SceneObject& object) {
    const Ref<Component> pressed = object.GetComponent<IPointerHandler>().As<Component>();
    return pressed ? pressed : object.GetComponent<IDragHandler>().As<Component>();
}

bool LetsPointerThrough(const UiNode* node) {
    // One enabled group that does not block is enough, on the node or anywhere above it; a
    // blocking group further down cannot undo that.
    return node && ((IsInUse(node->group) && !node->group->BlocksPointer()) || LetsPointerThrough(node->parent));
}

} // namespace

UiNode::UiNode(SceneObject& object, const UiNode* parent)
    : object(&object),
      parent(parent),
      rect(&RectTransform::Of(object)),
      graphic(object.GetComponent<Graphic>()),
      layout(object.GetComponent<LayoutGroup>()),
      group(object.GetComponent<CanvasGroup>()),
      mask(object.GetComponent<Mask>()),
      control(object.GetComponent<Selectable>()),
      pointerHandler(FindPointerHandler(object)),
      isOutsideMask(dynamic_cast<IOutsideMask*>(graphic) != nullptr) {}

Rect UiNode::LocalRect() const {
    return rect->m_rect;
}

Color UiNode::Tint() const {
    Color tint = parent ? parent->Tint() : Color::WHITE;
    if (IsInUse(group)) {
        // Nested groups multiply: 0.5 within 0.5 leaves 0.25.
        tint.a *= Clamp01(group->GetAlpha());
    }
    return control ? tint * control->GetTint() : tint;
}

Rect UiNode::Clip() const {
    if (!parent) {
        return {Vec2(0), Display::Size()};
    }
    // Starts from the parent's mask, so a mask does not cut its own object's graphic.
    return IsInUse(parent->mask) ? parent->Clip().Intersection(parent->rect->GetScreenRect()) : parent->Clip();
}

Mat4 UiNode::DrawMatrix() const {
    Mat4 matrix = object->LocalToWorld();
    for (const UiNode* node = this; node; node = node->parent) {
        if (const float scale = node->control ? node->control->GetPressScale() : 1; scale != 1) {
            Mat4 shrink(glm::mat3{scale});
            // Keeps the centre in place while scaling: at x = 400 and scale 0.9, 400 * 0.9 + 40 is
            // 400 again. A pressed control shrinks its descendants too, about its own centre.
            shrink[3] = Vec4(node->rect->GetScreenRect().Center() * (1 - scale), 0, 1);
            matrix = shrink * matrix;
        }
    }
    return matrix;
}

// For a graphic outside its masks the clip test is reversed. The final test in local space rejects
// corners of the screen box that a turned rectangle does not cover.
bool UiNode::IsHitAt(Vec2 pixel) const {
    const bool isTarget = IsInUse(pointerHandler) || (IsInUse(graphic) && graphic->BlocksPointer());
    // The test on the screen comes first, because an object that is scaled to nothing has no space of its own.
    return isTarget && rect->GetScreenRect().Contains(pixel) && Clip().Contains(pixel) != isOutsideMask &&
           !LetsPointerThrough(this) && LocalRect().Contains(Vec2(object->InverseTransformPoint(Vec3(pixel, 0))));
}

} // namespace pw
