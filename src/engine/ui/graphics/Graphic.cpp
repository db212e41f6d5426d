/*
 * Keeps a graphic's mesh between calls, and rebuilds it on request when the area differs, the mesh
 * is stale or InvalidateMesh has emptied the stored area.
 */
#include "engine/ui/graphics/Graphic.h"

#include "engine/fields/Fields.h"

namespace pw {

PW_REGISTER(Graphic);

void Graphic::Describe(Fields<Graphic>& fields) {
    fields.Add("color", &Graphic::m_color);
    fields.Add("blocksPointer", &Graphic::m_blocksPointer);
}

const UiMesh& Graphic::GetMesh(const Rect& area) {
    if (m_meshArea != area || IsMeshStale()) {
        m_meshArea = area;
        // The builders append, so the old triangles must go first.
        m_mesh.vertices.clear();
        m_mesh.indices.clear();
        BuildMesh(area, m_mesh);
    }
    return m_mesh;
}

void Graphic::OnFieldsChanged() {
    UiComponent::OnFieldsChanged();
    InvalidateMesh();
}

} // namespace pw
