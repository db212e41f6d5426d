/*
 * Draws an outline into a grid of signed distances, one byte for each pixel. Each edge first
 * lowers the squared distances of the pixels near it; then each row is swept from left to right
 * with a running winding number, which supplies the sign.
 */
#include "engine/ui/text/DistanceField.h"

#include <algorithm>
#include <cmath>

namespace pw {
namespace {

/// Lowers the squared distances of the pixels within reach of one edge.
void MeasureEdge(const OutlineEdge& edge, glm::ivec2 size, float spread, std::span<float> squaredDistances) {
    // Pixels outside this box are farther than the spread from the edge, and their starting value
    // already stands for that.
    const glm::ivec2 low = glm::max(glm::ivec2(glm::min(edge.from, edge.to) - spread), 0);
    const glm::ivec2 high = glm::min(glm::ivec2(glm::max(edge.from, edge.to) + spread), size - 1);
    const Vec2 along = edge.to - edge.from;
    // The floor avoids a division by zero for an edge of no length, which then measures as a
    // point.
    const float inverseLength = 1.0f / std::max(glm::dot(along, along), 1e-12f);
    for (int y = low.y; y <= high.y; ++y) {
        for (int x = low.x; x <= high.x; ++x) {
            const Vec2 offset = Vec2(x, y) + 0.5f - edge.from;
            const Vec2 away = offset - along * std::clamp(glm::dot(offset, along) * inverseLength, 0.0f, 1.0f);
            float& nearest = squaredDistances[y * size.x + x];
            nearest = std::min(nearest, glm::dot(away, away));
        }
    }
}

/// By how much the winding number changes just before each pixel of a row.
std::vector<int> WindingSteps(std::span<const OutlineEdge> outline, int row, int width) {
    std::vector<int> steps(width + 1);
    const float y = static_cast<float>(row) + 0.5f;
    for (const auto& [from, to] : outline) {
        // Counting only one end as inclusive makes a corner that lies exactly on the row count
        // once, and skips level edges, which would divide by zero below.
        if ((from.y <= y) != (to.y <= y)) {
            const float x = from.x + (to.x - from.x) * (y - from.y) / (to.y - from.y);
            // A crossing at 3.2 changes pixel 3, whose centre is at 3.5. Crossings left of the
            // image count from pixel 0; those beyond the right go to the spare last step.
            steps[std::clamp(static_cast<int>(std::ceil(x - 0.5f)), 0, width)] += to.y > from.y ? 1 : -1;
        }
    }
    return steps;
}

} // namespace

std::vector<std::uint8_t> MakeDistanceField(std::span<const OutlineEdge> outline, glm::ivec2 size, float spread) {
    // Starting at the squared spread caps the distance, which keeps depth between -1 and 1 and the
    // result within a byte.
    std::vector<float> squaredDistances(static_cast<std::size_t>(size.x) * size.y, spread * spread);
    for (const OutlineEdge& edge : outline) {
        MeasureEdge(edge, size, spread, squaredDistances);
    }

    std::vector<std::uint8_t> field(squaredDistances.size());
    for (int y = 0; y < size.y; ++y) {
        const std::vector<int> steps = WindingSteps(outline, y, size.x);
        int winding = 0;
        for (int x = 0; x < size.x; ++x) {
            winding += steps[x];
            // Any winding other than zero is inside. Half a spread outside gives -0.5, which is
            // stored as 64.
            const float depth = std::sqrt(squaredDistances[y * size.x + x]) / (winding != 0 ? spread : -spread);
            field[y * size.x + x] = static_cast<std::uint8_t>(std::lround(127.5f + 127.5f * depth));
        }
    }
    return field;
}

} // namespace pw
