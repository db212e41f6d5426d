#include "kit/scene/Collider2D.h"

#include "engine/fields/Fields.h"

namespace pw {

PW_REGISTER(Collider2D);

void Collider2D::Describe(Fields<Collider2D>& fields) {
    fields.Inherit<Collider>();
    fields.Add("size", &Collider2D::m_size);
}

void Collider2D::Measure(Volume& volume, Vec3 scale) const {
    constexpr float HALF_DEPTH = 1000; // beyond any scene's layers, and short of where floats grow coarse
    volume.halfSize = Vec3(glm::abs(m_size * Vec2(scale)) / 2.0f, HALF_DEPTH);
}

} // namespace pw
