#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/Transform.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace pw {

class Component;
class Scene;
class TypeInfo;

/// Tags that the engine and the game look objects up by.
namespace Tags {
inline constexpr std::string_view PLAYER = "Player";
inline constexpr std::string_view MAIN_CAMERA = "MainCamera";
} // namespace Tags

/// Whether a search also looks at inactive objects.
enum class Inactive { SKIP, INCLUDE };

/// Which of its poses an object keeps when it gets a new parent.
enum class Keep { WORLD_POSE, LOCAL_POSE };

/// A node of a scene: a transform with a name, children and components. It owns both.
class SceneObject final : public Tracked, public Transform {
public:
    /// A new, empty, active object; without a parent it joins the active scene.
    static Ref<SceneObject> Create(std::string name, SceneObject* parent = nullptr);
    /// An object outside the world, on which no hook ever runs: the stuff of templates.
    static std::unique_ptr<SceneObject> CreateDetached(std::string name);
    ~SceneObject() override;

    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    /// The names from the root down, joined by "/".
    std::string Path() const;
    const std::string& Tag() const { return m_tag; }
    bool HasTag(std::string_view tag) const { return m_tag == tag; }
    void SetTag(std::string_view tag) { m_tag = tag; }
    Layer GetLayer() const { return m_layer; }
    void SetLayer(Layer layer) { m_layer = layer; }

    bool IsActiveSelf() const { return m_activeSelf; }
    /// Active itself, below active ancestors, and in a scene.
    bool IsActive() const { return m_active; }
    void SetActive(bool active);

    Ref<Scene> GetScene() const;
    Ref<SceneObject> Parent() const { return m_parent; }
    SceneObject& Root();
    /// Do not keep this across anything that adds, moves or destroys children.
    std::span<SceneObject* const> Children() const { return m_children; }
    int ChildCount() const { return static_cast<int>(m_children.size()); }
    SceneObject& Child(int index) const { return *m_children.at(index); }
    /// True also for the object itself.
    bool IsChildOf(const SceneObject& ancestor) const;
    /// The shallowest descendant whose path ends in these names: "Wheel" or "Front/Wheel".
    Ref<SceneObject> Find(std::string_view path) const;

    /// Becomes the last child, and moves into the parent's scene.
    void SetParent(SceneObject* parent, Keep keep = Keep::WORLD_POSE);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    /// Does nothing on a child.
    void KeepAcrossScenes();

    /// Its disable and destroy hooks run at the end of the frame; until then it lives on as it was.
    void Destroy();
    /// Runs those hooks now.
    void DestroyImmediate();

    template <class T>
    Ref<T> AddComponent() {
        return static_cast<T*>(&Attach(std::make_unique<T>()));
    }
    Component& AddComponent(const TypeInfo& type);
    std::span<const std::unique_ptr<Component>> Components() const { return m_components; }

    /// T is any base class or interface of the component.
    template <class T>
    Ref<T> GetComponent() const {
        for (const auto& component : m_components) {
            if (T* match = dynamic_cast<T*>(component.get())) {
                return match;
            }
        }
        return {};
    }

    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        std::vector<Ref<T>> found;
        CollectComponents(found);
        return found;
    }

    template <class T>
    Ref<T> GetOrAddComponent() {
        const Ref<T> existing = GetComponent<T>();
        return existing ? existing : AddComponent<T>();
    }

    /// Looks at this object first, and then upwards.
    template <class T>
    Ref<T> GetComponentInParent() const {
        const Ref<T> own = GetComponent<T>();
        return own || !m_parent ? own : m_parent->GetComponentInParent<T>();
    }

    /// Looks at this object first, and then depth first.
    template <class T>
    Ref<T> GetComponentInChildren(Inactive inactive = Inactive::SKIP) const {
        Ref<T> found = GetComponent<T>();
        for (auto child = m_children.begin(); !found && child != m_children.end(); ++child) {
            if ((*child)->m_activeSelf || inactive == Inactive::INCLUDE) {
                found = (*child)->GetComponentInChildren<T>(inactive);
            }
        }
        return found;
    }

    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Inactive inactive = Inactive::SKIP) const {
        std::vector<Ref<T>> found;
        Visit([&](const SceneObject& object) { object.CollectComponents(found); }, inactive);
        return found;
    }

    /// Calls visit for this object and its descendants, depth first. It must not change the tree.
    template <class Visitor>
    void Visit(const Visitor& visit, Inactive inactive = Inactive::INCLUDE) const {
        visit(const_cast<SceneObject&>(*this));
        for (const SceneObject* child : m_children) {
            if (child->m_activeSelf || inactive == Inactive::INCLUDE) {
                child->Visit(visit, inactive);
            }
        }
    }

    /// Takes over a detached tree as the last child, with its local pose.
    SceneObject& Adopt(std::unique_ptr<SceneObject> child);

private:
    friend class Lifecycle;
    friend class Scene;

    explicit SceneObject(std::string name);

    Component& Attach(std::unique_ptr<Component> component);
    /// The list that holds this object, or none for the root of a detached tree.
    std::vector<SceneObject*>* Siblings() const;
    void Link(SceneObject* parent, Scene* scene);
    void Unlink();

    template <class T>
    void CollectComponents(std::vector<Ref<T>>& found) const {
        for (const auto& component : m_components) {
            if (T* match = dynamic_cast<T*>(component.get())) {
                found.emplace_back(match);
            }
        }
    }

    std::string m_name;
    std::string m_tag;
    std::vector<std::unique_ptr<Component>> m_components;
    Scene* m_scene = nullptr;
    Layer m_layer;
    bool m_activeSelf = true;
    bool m_active = false;
    bool m_marked = false;
    bool m_dying = false;
};

} // namespace pw
