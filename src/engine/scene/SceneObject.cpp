/*
 * Keeps the tree of objects, in which a parent owns its children through raw pointers and deletes
 * them with itself. Changes of parent or scene go through Unlink and Link, which keep the parent,
 * the scene and the list of siblings in step, and Lifecycle::Settle follows where the active state
 * may have changed. Unlink leaves the scene pointer as it was, so a caller can still read it
 * before linking elsewhere.
 */
#include "engine/scene/SceneObject.h"

#include "engine/fields/TypeInfo.h"
#include "engine/scene/Component.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Scenes.h"

#include <stdexcept>

namespace pw {
namespace {

bool PathEndsWith(const SceneObject* object, std::string_view path) {
    // For "Front/Wheel", an object Wheel leaves "Front/", and its parent Front then leaves
    // nothing, which is a match. "BigWheel" leaves "Big" with no slash, which is not.
    for (; object && path.ends_with(object->Name()); object = object->Parent()) {
        path.remove_suffix(object->Name().size());
        if (!path.ends_with('/')) {
            return path.empty();
        }
        path.remove_suffix(1);
    }
    return false;
}

} // namespace

SceneObject::SceneObject(std::string name) : m_name(std::move(name)) {}

SceneObject::~SceneObject() {
    for (const SceneObject* child : m_children) {
        delete child;
    }
}

Ref<SceneObject> SceneObject::Create(std::string name, SceneObject* parent) {
    auto object = CreateDetached(std::move(name));
    return parent ? parent->Adopt(std::move(object)) : Scenes::Active().Adopt(std::move(object));
}

std::unique_ptr<SceneObject> SceneObject::CreateDetached(std::string name) {
    return std::unique_ptr<SceneObject>(new SceneObject(std::move(name)));
}

SceneObject& SceneObject::Adopt(std::unique_ptr<SceneObject> child) {
    SceneObject& adopted = *child.release();
    adopted.Link(this, m_scene);
    Lifecycle::Settle(adopted);
    return adopted;
}

std::string SceneObject::Path() const {
    return m_parent ? m_parent->Path() + '/' + m_name : m_name;
}

void SceneObject::SetActive(bool active) {
    if (std::exchange(m_activeSelf, active) != active) {
        Lifecycle::Settle(*this);
    }
}

Ref<Scene> SceneObject::GetScene() const {
    return m_scene;
}

SceneObject& SceneObject::Root() {
    return m_parent ? m_parent->Root() : *this;
}

bool SceneObject::IsChildOf(const SceneObject& ancestor) const {
    return this == &ancestor || (m_parent && m_parent->IsChildOf(ancestor));
}

Ref<SceneObject> SceneObject::Find(std::string_view path) const {
    std::vector<SceneObject*> queue = m_children;
    for (std::size_t index = 0; index < queue.size(); ++index) {
        // The queue grows as it is read, so shallower objects come first. Names at or above this
        // object also count towards the path.
        SceneObject* candidate = queue[index];
        if (PathEndsWith(candidate, path)) {
            return candidate;
        }
        queue.insert(queue.end(), candidate->m_children.begin(), candidate->m_children.end());
    }
    return {};
}

void SceneObject::SetParent(SceneObject* parent, Keep keep) {
    if (parent == m_parent || m_dying) {
        return;
    }
    // Also catches the object itself, and throws before anything has changed.
    if (parent && parent->IsChildOf(*this)) {
        throw std::logic_error(Path() + " cannot become its own descendant");
    }
    // World values have to be read while the old parent is still linked.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 oldScale = m_parent ? m_parent->WorldScale() : Vec3(1);
    Unlink();
    Link(parent, parent ? parent->m_scene : m_scene);
    if (keep == Keep::WORLD_POSE) {
        const Vec3 newScale = parent ? parent->WorldScale() : Vec3(1);
        SetPosition(position);
        SetRotation(rotation);
        // A local scale of 2 below a scale of 3 becomes 2 * 3 / 6 = 1 below a scale of 6. A zero
        // on any axis would mean dividing by it, so the local scale then stays.
        if (newScale.x * newScale.y * newScale.z != 0) {
            SetLocalScale(LocalScale() * oldScale / newScale);
        }
    }
    Lifecycle::Settle(*this);
}

int SceneObject::SiblingIndex() const {
    const auto* siblings = Siblings();
    return siblings ? static_cast<int>(std::ranges::find(*siblings, this) - siblings->begin()) : 0;
}

void SceneObject::SetSiblingIndex(int index) {
    if (auto* siblings = Siblings()) {
        std::erase(*siblings, this);
        // Clamped to the size without this object: among four siblings, 9 becomes 3, the last
        // place.
        siblings->insert(siblings->begin() + Clamp(index, 0, static_cast<int>(siblings->size())), this);
        Lifecycle::NoteHierarchyChange();
    }
}

void SceneObject::SetAsLastSibling() {
    SetSiblingIndex(std::numeric_limits<int>::max());
}

void SceneObject::KeepAcrossScenes() {
    // No Settle is needed, since the object goes from one scene to another and its active state
    // stays the same.
    if (!m_parent && m_scene && m_scene != &Scenes::Persistent()) {
        Unlink();
        Link(nullptr, &Scenes::Persistent());
    }
}

void SceneObject::Destroy() {
    if (!std::exchange(m_marked, true)) {
        Lifecycle::DestroyLater(*this);
    }
}

void SceneObject::DestroyImmediate() {
    Lifecycle::DestroyNow(*this);
}

Component& SceneObject::AddComponent(const TypeInfo& type) {
    return Attach(std::unique_ptr<Component>(static_cast<Component*>(type.Create().release())));
}

Component& SceneObject::Attach(std::unique_ptr<Component> component) {
    // Stored before the lifecycle sees it, so that its own OnCreate can already find it on the
    // object.
    Component& attached = *m_components.emplace_back(std::move(component));
    Lifecycle::Attach(attached, *this);
    return attached;
}

std::vector<SceneObject*>* SceneObject::Siblings() const {
    if (m_parent) {
        return &m_parent->m_children;
    }
    return m_scene ? &m_scene->m_roots : nullptr;
}

void SceneObject::Link(SceneObject* parent, Scene* scene) {
    m_parent = parent;
    // The scene is set before Siblings is asked, because a root's list is the one in its scene.
    if (scene != m_scene) {
        Visit([scene](SceneObject& object) { object.m_scene = scene; });
    }
    Siblings()->push_back(this);
    MarkStale();
    Lifecycle::NoteHierarchyChange();
}

void SceneObject::Unlink() {
    if (auto* siblings = Siblings()) {
        std::erase(*siblings, this);
    }
    // Cleared only now, because Siblings needed it to find the list.
    m_parent = nullptr;
    Lifecycle::NoteHierarchyChange();
}

} // namespace pw
