#pragma once

#include "engine/render/renderers/RibbonRenderer.h"

namespace pw {

/// A line through given points, which are in the world unless it is told otherwise.
class LineRenderer : public RibbonRenderer {
public:
    static void Describe(Fields<LineRenderer>& fields);

    const std::vector<Vec3>& Positions() const { return m_positions; }
    void SetPositions(std::vector<Vec3> positions) { m_positions = std::move(positions); }
    void SetPositionCount(int count) { m_positions.resize(std::max(count, 0)); }
    /// Throws when there is no such point.
    void SetPosition(int index, Vec3 position) { m_positions.at(index) = position; }

    void Submit(const View& view, RenderQueue& queue) override;

private:
    std::vector<Vec3> m_positions{Vec3(0), Axis::FORWARD};
    bool m_useWorldSpace = true;
    bool m_loop = false;
};

} // namespace pw
