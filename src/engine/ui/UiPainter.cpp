#include "engine/ui/UiPainter.h"

#include "engine/render/DrawList2D.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/graphics/Graphic.h"

namespace pw {
namespace {

void PaintGraphic(const UiNode& node, Color tint, DrawList2D& list) {
    const UiMesh& mesh = node.graphic->GetMesh(node.LocalRect());
    const Mat4 matrix = node.DrawMatrix();
    const bool isFlattened = matrix[0].x * matrix[1].y == matrix[0].y * matrix[1].x;
    const Rect clip = node.Clip();
    if (mesh.indices.empty() || isFlattened || clip.IsEmpty()) {
        return;
    }
    list.AddTriangles(node.graphic->GetTexture(), clip, mesh.indices);
    for (const UiMesh::Vertex& vertex : mesh.vertices) {
        const Vec4 color = glm::clamp(vertex.Tinted(tint).ToVec4(), 0.0f, 1.0f);
        list.vertices.push_back(
            {Vec2(matrix * Vec4(vertex.position, 0, 1)), vertex.uv, glm::u8vec4(color * 255.0f + 0.5f), vertex.edge});
    }
}

} // namespace

void PaintUi(DrawList2D& list) {
    for (const UiNode* node : UiSystem::Get().SortedNodes()) {
        if (node->graphic && node->graphic->IsEnabled()) {
            if (const Color tint = node->Tint() * node->graphic->GetColor(); tint.a > 0) {
                PaintGraphic(*node, tint, list);
            }
        }
    }
}

} // namespace pw
