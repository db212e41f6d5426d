/*
 * Submits laid-out words to the render queue as a textured shape in the world. Submit first drops
 * texts that are transparent, out of view or too small, then takes the cached mesh, which GetMesh
 * rebuilds only when it was reset or the atlas changed.
 */
#include "engine/ui/text/WorldText.h"

#include "engine/fields/Fields.h"
#include "engine/render/queue/RenderQueue.h"

namespace pw {

PW_REGISTER(WorldText);

void WorldText::Describe(Fields<WorldText>& fields) {
    fields.Inherit<Renderer>();
    fields.Inherit<TextBase>();
    fields.Add("box", &WorldText::m_box);
    fields.Add("color", &WorldText::m_color);
    fields.Add("onTop", &WorldText::m_onTop);
}

void WorldText::Submit(const View& view, RenderQueue& queue) {
    constexpr float SMALLEST_SHARE = 0.004f; // of the picture's height; a smaller text would only flicker
    const Bounds bounds = Bounds{{GetBox().min, 0}, {GetBox().max, 0}}.Transformed(Object().LocalToWorld());
    if (m_color.a <= 0 || !view.frustum.Touches(bounds) || view.ShareOfHeight(bounds) < SMALLEST_SHARE) {
        return;
    }
    const UiMesh& mesh = GetMesh();
    queue.BeginShape({.texture = &GetAtlas(), .onTop = m_onTop}, GetSortingOrder(),
                     glm::distance(view.eye, bounds.Center()));
    queue.AddTriangles(mesh.indices);
    for (const UiMesh::Vertex& vertex : mesh.vertices) {
        // The tint goes on here and not into the cached mesh, so SetColor needs no rebuild.
        queue.shapeVertices.push_back(
            {Object().TransformPoint({vertex.position, 0}), vertex.uv, vertex.Tinted(m_color), vertex.edge});
    }
}

const UiMesh& WorldText::GetMesh() {
    // A changed atlas counts too, since the cached uvs were looked up in it as it was.
    if (!m_mesh || HasAtlasChanged()) {
        AddLetters(GetBox(), m_mesh.emplace());
    }
    return *m_mesh;
}

} // namespace pw
