/*
 * Turns placed meshes into instanced draw calls. Sorting yields batches that are spans over the
 * caller's vector; Load uploads their places together, and Draw finds a batch there by the address
 * of its first draw, or else uploads it alone. The vector must therefore stay unchanged until the
 * last Draw, and the shader program must already be in use.
 */
#include "engine/render/passes/MeshDrawer.h"

namespace pw {
namespace {

// Makes the eye the origin, which keeps numbers small far out in the world: an x of 1000 seen from
// 998 becomes 2. The matrix must be affine, as its last row is dropped.
glm::mat3x4 RowsFromEye(Mat4 toWorld, Vec3 eye) {
    toWorld[3] -= Vec4(eye, 0);
    return glm::mat3x4(glm::transpose(toWorld));
}

} // namespace

void MeshDrawer::AddSolidParts(const RenderQueue::Placed& placed, std::vector<MeshDraw>& draws) {
    bool isRunning = false;
    for (const Mesh::Part& part : placed.mesh->parts) {
        const Material* material = placed.materials[part.slot].get();
        const bool isSolid = material && material->blend == Blend::OPAQUE;
        // Only the count grows, so the parts of a run must adjoin in the index buffer: 30 indices
        // from 0 and 12 from 30 become one draw of 42.
        if (isSolid && isRunning) {
            draws.back().indexCount += part.indexCount;
        } else if (isSolid) {
            draws.push_back(
                {&placed, part.firstIndex, part.indexCount, nullptr, With(Feature::SKINNED, !placed.joints.empty())});
        }
        isRunning = isSolid;
    }
}

std::vector<MeshDrawer::Batch> MeshDrawer::SortIntoBatches(std::vector<MeshDraw>& draws) {
    // Within a key the nearest draw comes first, so its distance can stand for the batch in the
    // second sort.
    std::ranges::sort(draws, {},
                      [](const MeshDraw& draw) { return std::tuple(draw.BatchKey(), draw.distance, draw.placed); });
    std::vector<Batch> batches;
    for (auto first = draws.begin(); first != draws.end();) {
        const auto end = std::find_if(first, draws.end(),
                                      [&](const MeshDraw& draw) { return draw.BatchKey() != first->BatchKey(); });
        batches.emplace_back(std::exchange(first, end), end);
    }
    // Ties go by the order of submission, so that the picture never depends on where things lie in memory.
    std::ranges::sort(batches, {},
                      [](Batch batch) { return std::tuple(batch[0].distance, batch[0].placed, batch[0].firstIndex); });
    return batches;
}

void MeshDrawer::Load(std::span<const Batch> batches, Vec3 eye) {
    m_instances.clear();
    m_loaded.clear();
    for (const Batch batch : batches) {
        m_loaded.emplace_back(batch.data(), m_instances.size());
        AddInstances(batch, eye, m_instances);
    }
    // The binary search in LoadedFirstInstance needs the addresses in order.
    std::ranges::sort(m_loaded);
    m_loadedEye = eye;
    Upload(GL_ARRAY_BUFFER, m_loadedBuffer, m_instances);
}

std::optional<std::size_t> MeshDrawer::LoadedFirstInstance(Batch batch, Vec3 eye) const {
    const auto found =
        std::ranges::lower_bound(m_loaded, batch.data(), {}, &std::pair<const MeshDraw*, std::size_t>::first);
    // Loaded rows are relative to their eye, so they are of no use to another.
    if (found == m_loaded.end() || found->first != batch.data() || eye != m_loadedEye) {
        return std::nullopt;
    }
    const std::size_t end = std::next(found) == m_loaded.end() ? m_instances.size() : std::next(found)->second;
    return batch.size() <= end - found->second ? std::optional(found->second) : std::nullopt;
}

void MeshDrawer::Draw(Batch batch, Vec3 eye) {
    // Equal keys let the first draw speak for the whole batch, which must not be empty.
    const MeshDraw& first = batch.front();
    m_device.Bind(*first.placed->mesh);
    FeedInstances(batch, eye);
    if (!first.placed->joints.empty()) {
        FeedJoints(first.placed->joints, eye);
    }
    glFrontFace(first.placed->isMirrored ? GL_CW : GL_CCW);
    m_device.DrawIndexed(first.firstIndex, first.indexCount, static_cast<int>(batch.size()), sizeof(Mesh::Index));
}

void MeshDrawer::AddInstances(Batch batch, Vec3 eye, std::vector<Instance>& instances) {
    for (const MeshDraw& draw : batch) {
        instances.push_back({RowsFromEye(draw.placed->toWorld, eye), draw.placed->tint});
    }
}

void MeshDrawer::FeedInstances(Batch batch, Vec3 eye) {
    std::optional<std::size_t> first = LoadedFirstInstance(batch, eye);
    if (first) {
        glBindBuffer(GL_ARRAY_BUFFER, m_loadedBuffer);
    } else {
        // Not one of those loaded: it goes alone, and they stay as they are.
        m_single.clear();
        AddInstances(batch, eye, m_single);
        Upload(GL_ARRAY_BUFFER, m_instanceBuffer, m_single);
        first = 0;
    }
    // An instance is four Vec4, 64 bytes: for a batch starting at instance 5, the tint (index 3)
    // is read from byte 5 * 64 + 48 = 368.
    for (GLuint index = 0; index < GpuMesh::INSTANCE_ATTRIBUTES; ++index) {
        FeedAttribute(GpuMesh::FIRST_INSTANCE_ATTRIBUTE + index, 4, GL_FLOAT, sizeof(Instance),
                      *first * sizeof(Instance) + index * sizeof(Vec4));
    }
}

void MeshDrawer::FeedJoints(std::span<const Mat4> joints, Vec3 eye) {
    // The array is fixed, so there must be no more than MAX_JOINTS joints.
    std::array<glm::mat3x4, Mesh::MAX_JOINTS> rows;
    std::ranges::transform(joints, rows.begin(), [=](const Mat4& joint) { return RowsFromEye(joint, eye); });
    Upload(GL_UNIFORM_BUFFER, m_jointBuffer, rows);
    glBindBufferBase(GL_UNIFORM_BUFFER, SKIN_BLOCK, m_jointBuffer);
}

} // namespace pw
