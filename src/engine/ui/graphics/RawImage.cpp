/*
 * Draws its texture on a single quad over the whole area, so the picture is distorted when the
 * area has another aspect.
 */
#include "engine/ui/graphics/RawImage.h"

#include "engine/fields/Fields.h"
#include "engine/render/Sprite.h"

namespace pw {

PW_REGISTER(RawImage);

void RawImage::Describe(Fields<RawImage>& fields) {
    fields.Inherit<Graphic>();
    fields.Add("texture", &RawImage::m_texture);
}

void RawImage::BuildMesh(const Rect& area, UiMesh& mesh) {
    mesh.AddQuad(area, Sprite::UV);
}

} // namespace pw
