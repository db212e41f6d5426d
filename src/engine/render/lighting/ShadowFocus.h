#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Roster.h"

namespace pw {

/// While it is enabled, the whole shadow map is spent on a ball about this object: fine shadows for a close-up.
class ShadowFocus : public Component {
public:
    static void Describe(Fields<ShadowFocus>& fields);
    /// The one that was enabled last, or none.
    static const ShadowFocus* Current();

    float Radius() const { return m_radius; }
    void SetRadius(float radius) { m_radius = radius; }

private:
    static Roster<ShadowFocus>& All();

    void OnEnable() override { All().Add(*this); }
    void OnDisable() override { All().Remove(*this); }

    float m_radius = 8;
};

} // namespace pw
