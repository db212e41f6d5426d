/*
 * Packs a direction into ten signed bits for each axis, x lowest, and unpacks it again.
 */
#include "engine/render/Mesh.h"

namespace pw {
namespace {

constexpr int NORMAL_BITS = 10;
constexpr float NORMAL_STEPS = (1 << (NORMAL_BITS - 1)) - 1; // 511, for 1
constexpr std::uint32_t NORMAL_MASK = (1u << NORMAL_BITS) - 1;

} // namespace

Mesh::Normal::Normal(Vec3 direction) {
    for (int axis = 0; axis < 3; ++axis) {
        // An axis of -1 becomes -511, which the mask turns into 513, its ten-bit two's complement.
        // Without the mask, the sign bits would spill into the next axes.
        const auto steps = static_cast<std::int32_t>(std::round(Clamp(direction[axis], -1.0f, 1.0f) * NORMAL_STEPS));
        m_bits |= (static_cast<std::uint32_t>(steps) & NORMAL_MASK) << (axis * NORMAL_BITS);
    }
}

Mesh::Normal::operator Vec3() const {
    Vec3 direction;
    for (int axis = 0; axis < 3; ++axis) {
        // Shifting the field to the top and back again carries its sign.
        const auto field = static_cast<std::int32_t>(m_bits << (32 - NORMAL_BITS * (axis + 1))) >> (32 - NORMAL_BITS);
        // Ten signed bits reach down to -512, which would come out just below -1.
        direction[axis] = std::max(static_cast<float>(field) / NORMAL_STEPS, -1.0f);
    }
    return direction;
}

} // namespace pw
