#pragma once

#include "engine/physics/Collider.h"

namespace pw {

/// A rectangle in its object's xy plane, for flat games: it meets others however far apart they are along z.
class Collider2D : public Collider {
public:
    static void Describe(Fields<Collider2D>& fields);

private:
    void Measure(Volume& volume, Vec3 scale) const override;

    Vec2 m_size{1};
};

} // namespace pw
