#pragma once

#include "engine/render/renderers/MeshRenderer.h"

namespace pw {

/// Draws a mesh that bends with a set of bones. Where its own object stands makes no difference.
class SkinnedMeshRenderer : public MeshRenderer {
public:
    struct Joint {
        Mat4 inverseBind{1};
        /// Around the vertices that it moves, in the bind pose; none when it moves none.
        std::optional<Bounds> reach;
    };

    static void Describe(Fields<SkinnedMeshRenderer>& fields);

    void SetJoints(std::vector<Joint> joints);
    /// One for each joint. A joint without a bone stays in its bind pose.
    const std::vector<Ref<SceneObject>>& Bones() const { return m_bones; }
    void SetBones(std::vector<Ref<SceneObject>> bones) { m_bones = std::move(bones); }

    Bounds WorldBounds() override;

private:
    std::span<const Mat4> JointMatrices() const override { return m_matrices; }

    std::shared_ptr<const std::vector<Joint>> m_joints;
    std::vector<Ref<SceneObject>> m_bones;

    std::vector<Mat4> m_matrices;
};

} // namespace pw
