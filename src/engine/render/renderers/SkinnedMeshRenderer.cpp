/*
 * Poses the joints of a bending mesh. The bounds query also fills the matrices that JointMatrices
 * hands out, so it has to run before they are read.
 */
#include "engine/render/renderers/SkinnedMeshRenderer.h"

#include "engine/fields/Fields.h"

namespace pw {

PW_REGISTER(SkinnedMeshRenderer);

void SkinnedMeshRenderer::Describe(Fields<SkinnedMeshRenderer>& fields) {
    fields.Inherit<MeshRenderer>();
    fields.Carry(&SkinnedMeshRenderer::m_joints);
    fields.Add("bones", &SkinnedMeshRenderer::m_bones);
}

void SkinnedMeshRenderer::SetJoints(std::vector<Joint> joints) {
    m_joints = std::make_shared<const std::vector<Joint>>(std::move(joints));
}

Bounds SkinnedMeshRenderer::WorldBounds() {
    std::optional<Bounds> bounds;
    m_matrices.resize(m_joints ? m_joints->size() : 0);
    for (std::size_t index = 0; index < m_matrices.size(); ++index) {
        const Joint& joint = (*m_joints)[index];
        const SceneObject* bone = index < m_bones.size() ? m_bones[index].Get() : nullptr;
        // Undoes the bind pose, then applies the bone's present one. A joint whose bone is missing
        // takes the object's own matrix.
        m_matrices[index] = bone ? bone->LocalToWorld() * joint.inverseBind : Object().LocalToWorld();
        if (joint.reach) {
            const Bounds moved = joint.reach->Transformed(m_matrices[index]);
            bounds = moved.Union(bounds.value_or(moved));
        }
    }
    // Without joints, or when none of them has a reach, the bounds are those of the unbent mesh.
    return bounds ? *bounds : MeshRenderer::WorldBounds();
}

} // namespace pw
