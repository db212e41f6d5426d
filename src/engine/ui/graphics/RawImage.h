#pragma once

#include "engine/render/Texture.h"
#include "engine/ui/graphics/Graphic.h"

namespace pw {

/// Stretches a texture, such as one that was downloaded, over its rectangle.
class RawImage : public Graphic {
public:
    static void Describe(Fields<RawImage>& fields);

    const Texture* GetTexture() const override { return m_texture.get(); }
    void SetTexture(std::shared_ptr<Texture> texture) { Change(m_texture, std::move(texture)); }

    Vec2 PreferredSize(Vec2 /*known*/) override { return m_texture ? Vec2(m_texture->Size()) : Vec2(0); }

private:
    void BuildMesh(const Rect& area, UiMesh& mesh) override;

    std::shared_ptr<Texture> m_texture;
};

} // namespace pw
