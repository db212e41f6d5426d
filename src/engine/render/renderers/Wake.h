#pragma once

#include "base/math/Math.h"

#include <optional>

namespace pw {

/// Follows something that leaves things behind in the world, and tells a journey from a jump. What it has left must
/// jump with it, as when the whole world is shifted back towards the origin.
class Wake {
public:
    struct Step {
        Vec3 travel{0};
        Vec3 jump{0};
    };

    Step MoveTo(Vec3 position) {
        constexpr float LONGEST_TRAVEL = 25; // in one frame
        const Vec3 move = position - m_position.value_or(position);
        m_position = position;
        if (glm::length(move) <= LONGEST_TRAVEL) {
            m_travel = move;
        }
        return {m_travel, move - m_travel};
    }

private:
    std::optional<Vec3> m_position;
    Vec3 m_travel{0};
};

} // namespace pw
