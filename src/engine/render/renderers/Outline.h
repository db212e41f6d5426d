#pragma once

#include "base/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Roster.h"

namespace pw {

/// Draws one line round the silhouette of all the opaque meshes at and below its object.
class Outline : public Component {
public:
    /// The share of the picture's height that one unit of width takes, at any distance.
    static constexpr float WIDTH_UNIT = 1.0f / 560;

    static void Describe(Fields<Outline>& fields);
    /// The outline that shows round an object, or none.
    static const Outline* Around(const SceneObject& object);

    Color GetColor() const { return m_color; }
    void SetColor(Color color) { m_color = color; }
    /// 0 hides it.
    float Width() const { return m_width; }
    void SetWidth(float width) { m_width = width; }

private:
    static Roster<Outline>& All();

    void OnEnable() override { All().Add(*this); }
    void OnDisable() override { All().Remove(*this); }

    Color m_color;
    float m_width = 2;
};

} // namespace pw
