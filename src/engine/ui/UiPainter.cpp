/*
 * Turns the sorted UI nodes into triangles in a 2D draw list. Nodes are taken from back to front,
 * and those with a disabled or fully transparent graphic are skipped. PaintMasked chooses the
 * parts of the screen to draw on, and PaintGraphic adds the whole mesh once for each part, with
 * positions in pixels and the tint already applied.
 */
#include "engine/ui/UiPainter.h"

#include "engine/input/Display.h"
#include "engine/render/DrawList2D.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/graphics/Graphic.h"

#include <array>

namespace pw {
namespace {

void PaintGraphic(const UiNode& node, Color tint, const Rect& clip, DrawList2D& list) {
    const UiMesh& mesh = node.graphic->GetMesh(node.LocalRect());
    const Mat4 matrix = node.DrawMatrix();
    // A zero determinant means that the axes lie on one line, as with a scale of 0, and nothing
    // would have any area.
    const bool isFlattened = matrix[0].x * matrix[1].y == matrix[0].y * matrix[1].x;
    if (mesh.indices.empty() || isFlattened || clip.IsEmpty()) {
        return;
    }
    list.AddTriangles(node.graphic->GetTexture(), clip, mesh.indices);
    for (const UiMesh::Vertex& vertex : mesh.vertices) {
        const Vec4 color = glm::clamp(vertex.Tinted(tint).ToVec4(), 0.0f, 1.0f);
        // Adding 0.5 rounds to the nearest step: 0.5 becomes 128. The clamp before it keeps the
        // result within a byte.
        list.vertices.push_back(
            {Vec2(matrix * Vec4(vertex.position, 0, 1)), vertex.uv, glm::u8vec4(color * 255.0f + 0.5f), vertex.edge});
    }
}

/// The rest of the screen: the strips below and above, and then those to the left and the right.
std::array<Rect, 4> Surroundings(const Rect& window) {
    const Vec2 screen = Display::Size();
    const auto [low, high] = window.IsEmpty() ? Rect() : window;
    // The strips do not overlap, so a translucent graphic is not drawn twice anywhere. On a 1000 x
    // 2000 screen, a window from (100, 300) to (900, 1500) leaves 300 below, 500 above and 100 on
    // either side.
    return {Rect{{0, 0}, {screen.x, low.y}}, Rect{{0, high.y}, screen}, Rect{{0, low.y}, {low.x, high.y}},
            Rect{{high.x, low.y}, {screen.x, high.y}}};
}

void PaintMasked(const UiNode& node, Color tint, DrawList2D& list) {
    if (!node.isOutsideMask) {
        PaintGraphic(node, tint, node.Clip(), list);
        return;
    }
    for (const Rect& strip : Surroundings(node.Clip())) {
        PaintGraphic(node, tint, strip, list);
    }
}

} // namespace

void PaintUi(DrawList2D& list) {
    for (const UiNode* node : UiSystem::Get().SortedNodes()) {
        if (node->graphic && node->graphic->IsEnabled()) {
            if (const Color tint = node->Tint() * node->graphic->GetColor(); tint.a > 0) {
                PaintMasked(*node, tint, list);
            }
        }
    }
}

} // namespace pw
