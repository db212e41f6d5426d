#pragma once

#include "engine/render/gl/GraphicsDevice.h"
#include "engine/render/queue/RenderQueue.h"

namespace pw {

/// A run of one placed mesh's triangles, and how it is to be shaded.
struct MeshDraw {
    const RenderQueue::Placed* placed = nullptr;
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
    const Material* material = nullptr; // none in a pass that needs only the shape
    Features features = 0;
    float distance = 0;
    /// One bit for each of the scene's local lights that reaches it.
    unsigned lights = 0;

    /// What draws must share to be instances of one, whatever the variant of the shader.
    auto PartKey() const {
        return std::tuple(material, placed->mesh, firstIndex, indexCount, placed->joints.data(), placed->isMirrored);
    }
    /// Draws with equal keys can be instances of one.
    auto BatchKey() const { return std::tuple_cat(std::tuple(features), PartKey()); }
};

/// Draws meshes in their places, many at a time, with whatever program is in use.
class MeshDrawer {
public:
    using Batch = std::span<const MeshDraw>;

    /// Adds the opaque parts of a mesh, joining those that follow each other.
    static void AddSolidParts(const RenderQueue::Placed& placed, std::vector<MeshDraw>& draws);
    /// Reorders the draws into batches. The nearest come first, so that they hide what follows before it is shaded.
    static std::vector<Batch> SortIntoBatches(std::vector<MeshDraw>& draws);

    explicit MeshDrawer(GraphicsDevice& device) : m_device(device) {}

    /// Hands the driver the places of all these batches at once, for the draws of them that follow, which must not
    /// move the draws in memory meanwhile. A software renderer spends more on handing over a small buffer than on the
    /// few copies in it.
    void Load(std::span<const Batch> batches, Vec3 eye);
    /// A batch of those loaded last uses the places that were loaded; any other hands over its own.
    void Draw(Batch batch, Vec3 eye);

private:
    struct Instance {
        glm::mat3x4 rows;
        Vec4 tint;
    };

    static void AddInstances(Batch batch, Vec3 eye, std::vector<Instance>& instances);
    /// From the batches loaded last, when it is one of them and was seen from the same eye.
    std::optional<std::size_t> LoadedFirstInstance(Batch batch, Vec3 eye) const;
    void FeedInstances(Batch batch, Vec3 eye);
    void FeedJoints(std::span<const Mat4> joints, Vec3 eye);

    GraphicsDevice& m_device;
    GlBuffer m_instanceBuffer;
    GlBuffer m_loadedBuffer;
    GlBuffer m_jointBuffer;
    std::vector<Instance> m_instances;
    std::vector<Instance> m_single;
    /// Where each loaded batch's first draw lies, and its first instance, by the address of the draw.
    std::vector<std::pair<const MeshDraw*, std::size_t>> m_loaded;
    Vec3 m_loadedEye{0};
};

} // namespace pw
