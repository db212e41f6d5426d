/*
 * Takes six planes out of a projection matrix and tests still or moving boxes against them.
 */
#include "engine/render/queue/Frustum.h"

namespace pw {

Frustum::Frustum(const Mat4& worldToClip) {
    const Mat4 rows = glm::transpose(worldToClip);
    m_planes = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
                rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
}

bool Frustum::TouchesSwept(const Bounds& box, Vec3 move) const {
    const Vec3 center = box.Center();
    const Vec3 half = box.Extents();
    return std::ranges::all_of(m_planes, [&](const Vec4& plane) {
        const Vec3 normal(plane);
        // Moving outwards adds nothing, because the start of the move counts as well.
        const float reach = glm::dot(glm::abs(normal), half) + std::max(glm::dot(normal, move), 0.0f);
        return glm::dot(normal, center) + plane.w + reach >= 0;
    });
}

} // namespace pw
