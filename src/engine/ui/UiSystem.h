#pragma once

#include "base/math/Geometry.h"
#include "engine/scene/Roster.h"
#include "engine/scene/System.h"
#include "engine/ui/UiNode.h"
#include "engine/ui/pointer/PointerRouter.h"

#include <deque>
#include <span>

namespace pw {

class Canvas;

/// Keeps the canvases laid out and in order, and routes the pointer. Game code goes through Ui instead.
class UiSystem : public System {
public:
    static UiSystem& Get();

    void Add(Canvas& canvas);
    void Remove(Canvas& canvas);
    void InvalidateTree() { m_treeRevision.reset(); }
    void InvalidateLayout() { m_layoutIsStale = true; }

    /// Catches up with whatever has changed, which is next to no work when nothing has.
    void Refresh();
    /// From the back to the front.
    std::span<const UiNode* const> SortedNodes();
    PointerRouter& Router() { return m_router; }

    void Run(Phase phase) override;

private:
    void RebuildTree();
    void AddNodes(SceneObject& object, UiNode* parent);

    Roster<Canvas> m_canvases;
    std::deque<UiNode> m_nodes;
    std::vector<const UiNode*> m_sorted;
    PointerRouter m_router;

    std::optional<std::uint64_t> m_treeRevision;
    Vec2 m_screenSize{0};
    Rect m_safeArea;
    bool m_layoutIsStale = false;
    bool m_isRefreshing = false;
};

} // namespace pw
