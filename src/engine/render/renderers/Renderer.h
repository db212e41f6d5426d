#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Roster.h"

namespace pw {

struct RenderQueue;
struct View;

/// A component that puts something into the picture of each camera that sees its object's layer.
class Renderer : public Component {
public:
    static void Describe(Fields<Renderer>& fields);
    static Roster<Renderer>& All();

    /// Among blended things, higher orders are drawn later, whatever their distance.
    int GetSortingOrder() const { return m_sortingOrder; }
    void SetSortingOrder(int order) { m_sortingOrder = order; }

    /// Adds what this view can see of it.
    virtual void Submit(const View& view, RenderQueue& queue) = 0;

protected:
    void OnEnable() override { All().Add(*this); }
    void OnDisable() override { All().Remove(*this); }

private:
    int m_sortingOrder = 0;
};

} // namespace pw
