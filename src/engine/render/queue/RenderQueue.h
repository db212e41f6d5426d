#pragma once

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/queue/View.h"

#include <span>

namespace pw {

class Outline;

/// All that one camera is to draw, in no order yet. Renderers fill it, and it knows nothing of the graphics library.
struct RenderQueue {
    /// A mesh in its place.
    struct Placed {
        const Mesh* mesh = nullptr;
        Mat4 toWorld{1};
        /// For a skinned mesh, which ignores `toWorld`: from its bind pose to the world, joint by joint.
        std::span<const Mat4> joints;
        std::span<const std::shared_ptr<Material>> materials;
        Vec4 tint{1}; // linear
        Bounds bounds;
        int sortingOrder = 0;
        bool receivesShadows = true;
        bool isMirrored = false;
        const Outline* outline = nullptr;
    };

    /// How the triangles of a shape are laid over the picture. They are unlit, and show from both sides.
    struct Paint {
        const Texture* texture = nullptr;
        Blend blend = Blend::ALPHA;
        /// Shows through whatever stands in front of it.
        bool onTop = false;

        bool operator==(const Paint&) const = default;
    };

    struct ShapeVertex {
        Vec3 position; // in the world
        Vec2 uv;
        Color color;
        float edge = 0; // as in DrawList2D
    };

    /// A sprite, a line, a text or a cloud of particles.
    struct Shape {
        Paint paint;
        int sortingOrder = 0;
        float distance = 0;
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
    };

    /// The triangles that follow belong to it.
    void BeginShape(const Paint& paint, int sortingOrder, float distance);
    /// The indices count from the next vertex to be added.
    void AddTriangles(std::span<const std::uint32_t> relativeIndices);
    /// From the bottom left, anticlockwise, with the whole of the texture.
    void AddQuad(Vec3 center, Vec3 halfRight, Vec3 halfUp, Color color);
    void Clear();

    std::vector<Placed> meshes;
    std::vector<Placed> shadowCasters;
    std::vector<Shape> shapes;
    std::vector<ShapeVertex> shapeVertices;
    std::vector<std::uint32_t> shapeIndices;
};

} // namespace pw
