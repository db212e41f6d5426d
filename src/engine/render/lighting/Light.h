#pragma once

#include "base/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Roster.h"

namespace pw {

/// A sun or a spot shines along its object's +z. Only the sun casts shadows, and of the other lights only the few that
/// are nearest to the camera count.
class Light : public Component {
public:
    enum class Kind { DIRECTIONAL, POINT, SPOT };

    static void Describe(Fields<Light>& fields);
    static Roster<Light>& All();

    Kind GetKind() const { return m_kind; }
    Color GetColor() const { return m_color; }
    void SetColor(Color color) { m_color = color; }
    float Intensity() const { return m_intensity; }
    void SetIntensity(float intensity) { m_intensity = intensity; }
    /// The linear colour times the intensity.
    Vec3 Radiance() const { return Vec3(m_color.ToLinear()) * m_intensity; }
    float Range() const { return m_range; }
    /// The whole width of the cone, in degrees.
    float SpotAngle() const { return m_spotAngle; }
    float ShadowStrength() const { return m_shadowStrength; }
    void SetShadowStrength(float strength) { m_shadowStrength = strength; }

private:
    void OnEnable() override { All().Add(*this); }
    void OnDisable() override { All().Remove(*this); }

    Kind m_kind = Kind::DIRECTIONAL;
    Color m_color;
    float m_intensity = 1;
    float m_range = 10;
    float m_spotAngle = 45;
    float m_shadowStrength = 0.85f;
};

} // namespace pw
