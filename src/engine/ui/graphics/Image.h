#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/graphics/ImageShape.h"

namespace pw {

/// Draws a sprite, in nine slices when it has a border; with no sprite, a plain rectangle.
class Image : public Graphic {
public:
    static void Describe(Fields<Image>& fields);

    const std::shared_ptr<Sprite>& GetSprite() const { return m_sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { Change(m_sprite, std::move(sprite)); }
    float GetFillAmount() const { return m_fillAmount; }
    void SetFillAmount(float amount);

    Vec2 PreferredSize(Vec2 known) override;
    const Texture* GetTexture() const override { return m_sprite ? m_sprite->GetTexture().get() : nullptr; }

private:
    void BuildMesh(const Rect& area, UiMesh& mesh) override;

    std::shared_ptr<Sprite> m_sprite;
    bool m_preserveAspect = false;
    float m_borderScale = 1;
    FillMethod m_fillMethod = FillMethod::LEFT;
    float m_fillAmount = 1;
    Color m_bottomColor; // with `topColor`, a gradient that the colour multiplies
    Color m_topColor;
};

} // namespace pw
