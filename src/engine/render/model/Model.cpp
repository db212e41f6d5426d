/*
 * Turns a glb file into a template: a detached tree of scene objects and its clips. Sibling nodes
 * are grouped by name, each group becomes one object with at most one renderer, and the walk then
 * goes down into the children. Skinned renderers are only noted on the way and get their bones
 * once the tree is whole, because a joint may name a node that comes later. The reader points into
 * the parsed file, which has to outlive it.
 */
#include "engine/render/model/Model.h"

#include "base/ParseNumber.h"
#include "engine/render/model/GltfClips.h"
#include "engine/render/model/GltfMeshes.h"
#include "engine/render/renderers/SkinnedMeshRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"

#include <glm/gtc/type_ptr.hpp>

namespace pw {
namespace {

constexpr int DEEPEST_NODE = 200;

/// The sibling nodes that make one object: "X" alone or "X_LOD0", "X_LOD1"..., and perhaps "X_Shadow".
struct NodeGroup {
    std::string name;
    // Ordered by level, so the first entry is the finest, even when the numbers start above 0.
    std::map<int, int> levels; // node by level
    std::optional<int> shadow;
};

// Works in two passes, so that a shadow may be listed before its object. "Tree_LOD0", "Tree_LOD1"
// and "Tree_Shadow" first give the groups "Tree" and "Tree_Shadow", and then "Tree" alone, with
// two levels and a shadow.
std::vector<NodeGroup> GroupSiblings(const GltfFile& file, std::span<const int> nodes) {
    std::vector<NodeGroup> groups;
    const auto groupOf = [&](std::string_view name) { return std::ranges::find(groups, name, &NodeGroup::name); };
    for (const int node : nodes) {
        const std::string& name = file.At(file->nodes, node).name;
        const std::size_t mark = name.rfind("_LOD");
        const auto level = mark == name.npos ? std::nullopt : ParseNumber<int>(name.substr(mark + 4));
        const std::string stem = level ? name.substr(0, mark) : name;
        // Only a numbered node joins a group, and only at a free level: "X" and then "X_LOD1" make
        // one group, but a second "X_LOD1" starts another group called "X".
        if (const auto group = groupOf(stem); level && group != groups.end() && !group->levels.contains(*level)) {
            group->levels[*level] = node;
        } else {
            groups.push_back({stem, {{level.value_or(0), node}}});
        }
    }
    for (const int node : nodes) {
        const std::string_view name = file->nodes[node].name;
        const auto owner = name.ends_with("_Shadow") ? groupOf(name.substr(0, name.rfind('_'))) : groups.end();
        if (const auto own = groupOf(name); owner != groups.end() && own != groups.end()) {
            // Set before the erase, which moves later groups and may leave owner pointing at the
            // wrong one.
            owner->shadow = node;
            groups.erase(own);
        }
    }
    return groups;
}

void SetPose(SceneObject& object, const tinygltf::Node& node) {
    if (node.matrix.size() == 16) {
        const Mat4 matrix = FromGltf::Matrix(glm::make_mat4(node.matrix.data()));
        // A mirroring matrix has a negative determinant, which no rotation can express, so the x
        // scale takes the sign: axes of length 2, 1 and 1 then give the scale (-2, 1, 1).
        const float handedness = Sign(glm::determinant(matrix));
        object.SetLocalPosition(matrix[3]);
        object.SetLocalRotation(LookRotation(matrix[2], matrix[1]));
        object.SetLocalScale({glm::length(matrix[0]) * handedness, glm::length(matrix[1]), glm::length(matrix[2])});
        return;
    }
    // A part that the node leaves out falls back to no turn, no shift or a scale of 1. glTF stores
    // the quaternion with w last, while the constructor below wants it first.
    const Vec4 turn = FromGltf::Numbers(node.rotation, {0, 0, 0, 1}) * FromGltf::ROTATION;
    object.SetLocalPosition(FromGltf::Numbers(node.translation, Vec4(0)) * FromGltf::POINT);
    object.SetLocalRotation(glm::normalize(Quat(turn.w, turn.x, turn.y, turn.z)));
    object.SetLocalScale(FromGltf::Numbers(node.scale, Vec4(1)));
}

void ApplyExtras(MeshRenderer& renderer, const tinygltf::Value& extras) {
    if (extras.Has("castsShadow")) {
        renderer.SetCastsShadow(extras.Get("castsShadow").Get<bool>());
    }
    if (extras.Has("lodDistances")) {
        std::vector<float> distances;
        for (const tinygltf::Value& distance : extras.Get("lodDistances").Get<tinygltf::Value::Array>()) {
            distances.push_back(static_cast<float>(distance.GetNumberAsDouble()));
        }
        renderer.SetLodDistances(std::move(distances));
    }
}

class ModelReader {
public:
    explicit ModelReader(const GltfFile& file) : m_file(file), m_meshes(file), m_objects(file->nodes.size()) {}

    std::unique_ptr<SceneObject> Read(std::string name) {
        std::unique_ptr<SceneObject> root = SceneObject::CreateDetached(std::move(name));
        // The default scene is -1 when the file names none, and the first one is taken then.
        AddChildren(*root, m_file.At(m_file->scenes, std::max(m_file->defaultScene, 0)).nodes, 0);
        for (const auto& [renderer, skin] : m_skinned) {
            std::vector<Ref<SceneObject>> bones;
            for (const int node : skin->joints) {
                bones.emplace_back(m_file.At(m_objects, node));
            }
            renderer->SetBones(std::move(bones));
        }
        return root;
    }

private:
    void AddChildren(SceneObject& parent, std::span<const int> nodes, int depth) {
        m_file.Check(depth < DEEPEST_NODE, "its nodes are nested too deeply");
        for (const NodeGroup& group : GroupSiblings(m_file, nodes)) {
            SceneObject& object = parent.Adopt(SceneObject::CreateDetached(group.name));
            const tinygltf::Node& finest = m_file->nodes[group.levels.begin()->second];
            SetPose(object, finest);
            if (finest.mesh >= 0) {
                AddRenderer(object, group, finest);
            }
            for (const auto [level, node] : group.levels) {
                // The nodes of all levels stand for the one object, so a joint can name any of
                // them. Refusing a node that was met before also ends a cycle.
                m_file.Check(!std::exchange(m_objects[node], &object), "a node is used twice");
                AddChildren(object, m_file->nodes[node].children, depth + 1);
            }
        }
    }

    void AddRenderer(SceneObject& object, const NodeGroup& group, const tinygltf::Node& finest) {
        // All levels and the shadow share one list of slots, which is handed over only when each
        // mesh has added its own.
        MaterialSlots slots;
        const auto geometry = std::make_shared<MeshRenderer::Geometry>();
        for (const auto [level, node] : group.levels) {
            geometry->levels.push_back(m_meshes.Read(m_file->nodes[node].mesh, slots));
            const Bounds& bounds = geometry->levels.back()->bounds;
            // The first level replaces the initial bounds instead of joining them, so only real
            // meshes count.
            geometry->bounds = geometry->levels.size() == 1 ? bounds : bounds.Union(geometry->bounds);
        }
        if (group.shadow) {
            geometry->shadow = m_meshes.Read(m_file->nodes[*group.shadow].mesh, slots);
        }
        MeshRenderer& renderer = finest.skin < 0 ? *object.AddComponent<MeshRenderer>()
                                                 : AddSkin(object, m_file.At(m_file->skins, finest.skin), *geometry);
        renderer.SetGeometry(geometry, std::move(slots));
        ApplyExtras(renderer, finest.extras);
    }

    // Needs the levels to be filled in already, since a joint's reach covers the vertices of each.
    MeshRenderer& AddSkin(SceneObject& object, const tinygltf::Skin& skin, const MeshRenderer::Geometry& geometry) {
        std::vector<SkinnedMeshRenderer::Joint> joints = ReadJoints(skin);
        for (const auto& mesh : geometry.levels) {
            MeasureReach(*mesh, joints);
        }
        SkinnedMeshRenderer& renderer = *object.AddComponent<SkinnedMeshRenderer>();
        renderer.SetJoints(std::move(joints));
        m_skinned.emplace_back(&renderer, &skin);
        return renderer;
    }

    std::vector<SkinnedMeshRenderer::Joint> ReadJoints(const tinygltf::Skin& skin) const {
        m_file.Check(skin.joints.size() <= Mesh::MAX_JOINTS, "a skin has too many joints");
        std::vector<SkinnedMeshRenderer::Joint> joints(skin.joints.size());
        if (skin.inverseBindMatrices >= 0) {
            const std::vector<float> numbers = m_file.Numbers(skin.inverseBindMatrices, 16);
            // More matrices than joints are accepted, fewer are not: 3 joints need 48 numbers.
            m_file.Check(numbers.size() >= joints.size() * 16, "a joint lacks its bind pose");
            for (std::size_t index = 0; index < joints.size(); ++index) {
                joints[index].inverseBind = FromGltf::Matrix(glm::make_mat4(&numbers[index * 16]));
            }
        }
        return joints;
    }

    void MeasureReach(const Mesh& mesh, std::span<SkinnedMeshRenderer::Joint> joints) const {
        for (std::size_t vertex = 0; vertex < mesh.influences.size(); ++vertex) {
            const Bounds point{mesh.vertices[vertex].position, mesh.vertices[vertex].position};
            const Mesh::Influence& influence = mesh.influences[vertex];
            for (int index = 0; index < 4; ++index) {
                // An unused influence has weight 0 and often names joint 0, whose reach it would
                // stretch for nothing.
                if (influence.weights[index] != 0) {
                    m_file.Check(influence.joints[index] < joints.size(), "a vertex follows a missing joint");
                    std::optional<Bounds>& reach = joints[influence.joints[index]].reach;
                    // The first vertex is joined with itself, so vertices at x = 1 and x = 3 give
                    // a reach from 1 to 3, without the origin.
                    reach = point.Union(reach.value_or(point));
                }
            }
        }
    }

    const GltfFile& m_file;
    GltfMeshes m_meshes;
    std::vector<SceneObject*> m_objects; // by node
    std::vector<std::pair<SkinnedMeshRenderer*, const tinygltf::Skin*>> m_skinned;
};

} // namespace

std::shared_ptr<Template> ImportModel(const std::string& path) {
    const std::optional<std::string> bytes = Resources::Read(path, ".glb");
    if (!bytes) {
        return nullptr;
    }
    const GltfFile file(*bytes, path + ".glb");
    // "props/Tree" gives "Tree". Without a slash, rfind gives npos, and adding 1 wraps it to 0, so
    // the whole path is the name.
    return std::make_shared<Template>(ModelReader(file).Read(path.substr(path.rfind('/') + 1)), ReadClips(file));
}

} // namespace pw
