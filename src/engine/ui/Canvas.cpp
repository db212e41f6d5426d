/*
 * Keeps an enabled canvas on the UI system's list and converts between screen pixels and canvas
 * units.
 */
#include "engine/ui/Canvas.h"

#include "engine/fields/Fields.h"
#include "engine/input/Display.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace pw {

PW_REGISTER(Canvas);

void Canvas::Describe(Fields<Canvas>& fields) {
    fields.Add("sortingLayer", &Canvas::m_sortingLayer);
    fields.Add("sortingOrder", &Canvas::m_sortingOrder);
}

float Canvas::ScaleFactor() {
    const Vec2 scale = Display::Size() / REFERENCE_SIZE;
    // The smaller ratio lets both reference sides fit: 1080 x 2400 pixels give min(1, 1.25) = 1.
    return std::min(scale.x, scale.y);
}

Vec2 Canvas::ScreenSize() {
    return Display::Size() / ScaleFactor();
}

Vec2 Canvas::GetSize() const {
    return RectTransform::Of(Object()).GetSize();
}

void Canvas::SetSorting(std::string layer, int order) {
    m_sortingLayer = std::move(layer);
    m_sortingOrder = order;
    // Nodes copy the sorting when the tree is built, so a new layout alone would not reorder them.
    UiSystem::Get().InvalidateTree();
}

void Canvas::OnEnable() {
    UiSystem::Get().Add(*this);
}

void Canvas::OnDisable() {
    UiSystem::Get().Remove(*this);
}

} // namespace pw
