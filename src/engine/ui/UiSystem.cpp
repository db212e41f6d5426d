/*
 * Keeps the UI nodes sorted and laid out on demand. Invalidating only marks the tree or the
 * layout, so many changes cost a single pass at the next Refresh. That rebuilds the tree first if
 * the hierarchy's revision differs from the recorded one, and then runs the layout if it is stale
 * or the screen has changed.
 */
#include "engine/ui/UiSystem.h"

#include "engine/input/Display.h"
#include "engine/input/Input.h"
#include "engine/scene/Guard.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SortingLayers.h"
#include "engine/ui/layout/LayoutPass.h"

namespace pw {

UiSystem& UiSystem::Get() {
    return World::Get<UiSystem>();
}

void UiSystem::Add(Canvas& canvas) {
    m_canvases.Add(canvas);
    InvalidateTree();
}

void UiSystem::Remove(Canvas& canvas) {
    m_canvases.Remove(canvas);
    InvalidateTree();
}

void UiSystem::Refresh() {
    // Getters such as RectTransform::GetRect call Refresh as well. When used during a pass they
    // return here and read what has been worked out so far, instead of recursing.
    if (std::exchange(m_isRefreshing, true)) {
        return;
    }
    if (m_treeRevision != Lifecycle::HierarchyRevision()) {
        RebuildTree();
    }
    if (m_layoutIsStale || m_screenSize != Display::Size() || m_safeArea != Display::SafeArea()) {
        // Cleared before the pass, so that an invalidation made during it survives for the next
        // Refresh.
        m_layoutIsStale = false;
        m_screenSize = Display::Size();
        m_safeArea = Display::SafeArea();
        for (const UiNode& node : m_nodes) {
            if (!node.parent) {
                Guard(*node.rect, [&] { LayoutPass::Run(node); });
            }
        }
    }
    m_isRefreshing = false;
}

std::span<const UiNode* const> UiSystem::SortedNodes() {
    Refresh();
    return m_sorted;
}

void UiSystem::Run(Phase phase) {
    if (phase == Phase::INPUT) {
        m_router.Route(Input::GetPointer());
    } else if (phase == Phase::PRESENT) {
        Refresh();
    }
}

void UiSystem::RebuildTree() {
    m_nodes.clear();
    m_sorted.clear();
    m_canvases.ForEach([this](const Canvas& canvas) {
        const SceneObject* parent = canvas.Object().Parent();
        // Canvases within another are reached through AddNodes; starting from them here as well
        // would list their nodes twice.
        if (canvas.Object().IsActive() && (!parent || !parent->GetComponentInParent<Canvas>())) {
            AddNodes(canvas.Object(), nullptr);
        }
    });
    // Within equal sorting, the depth-first index puts children in front of their parents and
    // later siblings in front of earlier ones.
    std::ranges::sort(m_sorted, {}, [](const UiNode* node) { return std::pair(node->sorting, node->treeIndex); });
    // Read after the nodes are built, because RectTransform::Of may add components on the way.
    m_treeRevision = Lifecycle::HierarchyRevision();
    m_layoutIsStale = true;
}

void UiSystem::AddNodes(SceneObject& object, UiNode* parent) {
    const Canvas* canvas = object.GetComponent<Canvas>();
    if (!object.IsActive() || (canvas && !canvas->IsEnabled())) {
        return;
    }
    // A deque keeps its elements in place as it grows, which the pointers in m_sorted, parent and
    // children rely on.
    UiNode& node = m_nodes.emplace_back(object, parent);
    node.treeIndex = m_sorted.size();
    m_sorted.push_back(&node);
    if (parent) {
        parent->children.push_back(&node);
        node.sorting = parent->sorting;
    }
    // A named layer replaces the inherited sorting, while an unnamed one adds to its order. Under
    // (2, 5), a canvas of order 3 gets (2, 8), or (1, 3) if it names the layer of rank 1.
    if (canvas && !canvas->GetSortingLayer().empty()) {
        node.sorting = {SortingLayers::RankOf(canvas->GetSortingLayer()), canvas->GetSortingOrder()};
    } else if (canvas) {
        node.sorting.second += canvas->GetSortingOrder();
    }
    for (SceneObject* child : object.Children()) {
        AddNodes(*child, &node);
    }
}

} // namespace pw
