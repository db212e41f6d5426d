/*
 * Describes a sprite or a plain rectangle as an ImageShape, lets that add the triangles, and then
 * colours them. The layout asks PreferredSize for the lengths it does not know, and the base class
 * calls BuildMesh when its stored mesh no longer fits.
 */
#include "engine/ui/graphics/Image.h"

#include "engine/fields/Fields.h"
#include "engine/ui/layout/LayoutGroup.h"

namespace pw {
namespace {

// The smaller scale wins, so the whole shape shows: 50 by 50 in an area of 200 by 100 gives scales
// 4 and 2, and becomes 100 by 100 in the middle.
Rect FitInside(const Rect& area, Vec2 shape) {
    const Vec2 scale = area.Size() / shape;
    const Vec2 half = shape * std::min(scale.x, scale.y) / 2.0f;
    return {area.Center() - half, area.Center() + half};
}

} // namespace

PW_REGISTER(Image);

void Image::Describe(Fields<Image>& fields) {
    fields.Inherit<Graphic>();
    fields.Add("sprite", &Image::m_sprite);
    fields.Add("preserveAspect", &Image::m_preserveAspect);
    fields.Add("borderScale", &Image::m_borderScale);
    fields.Add("fillMethod", &Image::m_fillMethod);
    fields.Add("fillAmount", &Image::m_fillAmount);
    fields.Add("bottomColor", &Image::m_bottomColor);
    fields.Add("topColor", &Image::m_topColor);
}

void Image::SetFillAmount(float amount) {
    if (std::exchange(m_fillAmount, Clamp01(amount)) != m_fillAmount) {
        InvalidateMesh();
    }
}

Vec2 Image::PreferredSize(Vec2 known) {
    if (!m_sprite) {
        return Vec2(0);
    }
    // An unknown length is infinite, so the minimum picks the known one: a 100 by 50 sprite with
    // width 200 known becomes 200 by 100. With neither known, or with a border, the sprite keeps
    // its own size.
    const Vec2 scales = known / m_sprite->Size();
    const float scale = std::min(scales.x, scales.y);
    return m_sprite->Size() * (scale == UNBOUNDED || m_sprite->Border() != Vec4(0) ? 1 : scale);
}

void Image::BuildMesh(const Rect& area, UiMesh& mesh) {
    ImageShape shape{.area = area, .uv = Sprite::UV, .fillMethod = m_fillMethod, .fillAmount = m_fillAmount};
    if (m_sprite) {
        shape.area = m_preserveAspect ? FitInside(area, m_sprite->Size()) : area;
        // Size and border scale together, so the slices still cut the texture in the same places.
        shape.pictureSize = m_sprite->Size() * m_borderScale;
        shape.border = m_sprite->Border() * m_borderScale;
    }
    shape.AddTo(mesh);
    // The gradient spans the whole area and not the filled part, so a bar half full from the
    // bottom ends in the middle colour.
    for (UiMesh::Vertex& vertex : mesh.vertices) {
        vertex.color = Lerp(m_bottomColor, m_topColor, InverseLerp(area.min.y, area.max.y, vertex.position.y));
    }
}

} // namespace pw
