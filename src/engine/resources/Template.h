#pragma once

#include "engine/animation/NodeClip.h"
#include "engine/resources/Asset.h"
#include "engine/scene/Component.h"

namespace pw {

/// A tree of objects to make copies of, read from a JSON file or a model. The tree is never in a scene, so no hook runs
/// on it, but its components' fields can be read.
class Template : public Asset {
public:
    static std::shared_ptr<Asset> Import(const std::string& path);

    explicit Template(std::unique_ptr<SceneObject> root, std::vector<NodeClip> clips = {})
        : m_root(std::move(root)), m_clips(std::move(clips)) {}

    const SceneObject& Root() const { return *m_root; }
    /// The animations that came with a model.
    std::span<const NodeClip> Clips() const { return m_clips; }

private:
    std::unique_ptr<SceneObject> m_root;
    std::vector<NodeClip> m_clips;
};

/// A detached copy of a tree with its authored fields. References within the tree lead to their copies.
std::unique_ptr<SceneObject> CopyTree(const SceneObject& root);

/// Where a new object goes. Without a parent it joins the active scene; what is not given stays as authored.
struct Placement {
    Placement() = default;
    Placement(SceneObject* parent) : parent(parent) {}
    Placement(SceneObject& parent) : parent(&parent) {}
    Placement(const Ref<SceneObject>& parent) : parent(parent) {}
    /// The pose is in the world.
    Placement(Vec3 position, Quat rotation, SceneObject* parent = nullptr)
        : parent(parent), pose({position, rotation}) {}

    SceneObject* parent = nullptr;
    std::optional<std::pair<Vec3, Quat>> pose;
};

/// Copies a tree, live or not, into the world. Create and enable have run when it returns, and start has not.
Ref<SceneObject> Instantiate(const SceneObject& original, const Placement& placement = {});
/// Throws when there is no template.
Ref<SceneObject> Instantiate(const std::shared_ptr<Template>& source, const Placement& placement = {});
/// Throws when there is no such template.
Ref<SceneObject> Instantiate(std::string_view path, const Placement& placement = {});

/// As above, and gives a component of the new root.
template <class T, class Source>
Ref<T> Instantiate(const Source& source, const Placement& placement = {}) {
    const Ref<SceneObject> root = Instantiate(source, placement);
    return root ? root->GetComponent<T>() : Ref<T>();
}

} // namespace pw
