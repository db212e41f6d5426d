/*
 * Answers questions about hits and visibility from the UI system's sorted nodes, which are brought
 * up to date before they are returned. Hits are decided by UiNode::IsHitAt, so masks and groups
 * count; visibility depends on tint and on the area left by the clip. The nodes run from back to
 * front, so queries for the foremost object reverse that order.
 */
#include "engine/ui/Ui.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/controls/Selectable.h"

namespace pw {

Ref<SceneObject> Ui::HitTest(Vec2 pixel) {
    const std::vector<Ref<SceneObject>> hits = HitTestAll(pixel);
    return hits.empty() ? Ref<SceneObject>() : hits.front();
}

std::vector<Ref<SceneObject>> Ui::HitTestAll(Vec2 pixel) {
    std::vector<Ref<SceneObject>> hits;
    for (const UiNode* node : UiSystem::Get().SortedNodes()) {
        if (node->IsHitAt(pixel)) {
            // Inserting at the front turns the order round, so that front() is the foremost hit.
            hits.emplace(hits.begin(), node->object);
        }
    }
    return hits;
}

bool Ui::IsOver(Vec2 pixel, Layer layer) {
    return std::ranges::any_of(HitTestAll(pixel), [&](SceneObject* hit) {
        for (const SceneObject* object = hit; object; object = object->Parent()) {
            if (object->GetLayer() == layer) {
                return true;
            }
        }
        return false;
    });
}

Ref<SceneObject> Ui::Selected() {
    return UiSystem::Get().Router().Selected();
}

std::vector<Ref<SceneObject>> Ui::Showing() {
    constexpr float FAINTEST = 0.02f;
    std::vector<Ref<SceneObject>> showing;
    for (const UiNode* node : UiSystem::Get().SortedNodes()) {
        // The graphic's own colour is not considered, and an object without a graphic can count as
        // showing.
        if (node->Tint().a > FAINTEST && !node->rect->GetScreenRect().Intersection(node->Clip()).IsEmpty()) {
            showing.emplace_back(node->object);
        }
    }
    return showing;
}

Ref<SceneObject> Ui::FindShowing(std::string_view name) {
    const std::vector<Ref<SceneObject>> showing = Showing();
    const auto found = std::ranges::find(showing.rbegin(), showing.rend(), name, &SceneObject::Name);
    return found == showing.rend() ? nullptr : *found;
}

bool Ui::CanPress(SceneObject& object) {
    const Ref<RectTransform> rect = object.GetComponent<RectTransform>();
    // Anything in front of the centre that takes the press itself makes this false.
    if (!rect || PointerRouter::PressTarget(HitTest(rect->GetScreenRect().Center())) != &object) {
        return false;
    }
    const Ref<Selectable> control = object.GetComponent<Selectable>();
    // An object without a Selectable has nothing that could refuse the press.
    return !control || control->AcceptsInput();
}

} // namespace pw
