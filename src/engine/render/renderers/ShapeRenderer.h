#pragma once

#include "base/math/Geometry.h"
#include "engine/render/Material.h"
#include "engine/render/renderers/Renderer.h"

namespace pw {

class Sprite;

/// What sprites, lines, trails and particles have in common: they are unlit, blended, and may carry a picture.
class ShapeRenderer : public Renderer {
public:
    static void Describe(Fields<ShapeRenderer>& fields);

    const std::shared_ptr<Sprite>& GetSprite() const { return m_sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { m_sprite = std::move(sprite); }
    /// A material's colour multiplies the shape's; its texture and blending serve where the shape names none.
    const std::shared_ptr<Material>& SharedMaterial() const { return m_material; }
    void SetMaterial(std::shared_ptr<Material> material) { m_material = std::move(material); }

protected:
    /// Opens its shape in the queue, unless nothing within the bounds can be seen.
    bool BeginShape(const View& view, RenderQueue& queue, const Bounds& bounds) const;
    Color Tinted(Color color) const { return m_material ? color * m_material->color : color; }

private:
    std::shared_ptr<Sprite> m_sprite;
    std::shared_ptr<Material> m_material;
    bool m_additive = false;
    bool m_onTop = false;
};

} // namespace pw
