#pragma once

#include "engine/render/renderers/ShapeRenderer.h"

namespace pw {

/// A picture in its object's xy plane, which reads from -z. Without a sprite it is a plain rectangle.
class SpriteRenderer : public ShapeRenderer {
public:
    static void Describe(Fields<SpriteRenderer>& fields);

    Color GetColor() const { return m_color; }
    void SetColor(Color color) { m_color = color; }

    void Submit(const View& view, RenderQueue& queue) override;

private:
    Color m_color;
    Vec2 m_size{1};
    Vec2 m_pivot{0.5f};
    bool m_billboard = false; // always faces the camera
};

} // namespace pw
