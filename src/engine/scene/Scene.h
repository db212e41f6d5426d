#pragma once

#include "engine/scene/SceneObject.h"

namespace pw {

/// A set of root objects that were loaded together and are unloaded together.
class Scene final : public Tracked {
public:
    explicit Scene(std::string name) : m_name(std::move(name)) {}
    ~Scene() override;

    const std::string& Name() const { return m_name; }
    std::span<SceneObject* const> Roots() const { return m_roots; }

    /// Takes over a detached tree as a root.
    SceneObject& Adopt(std::unique_ptr<SceneObject> root);
    /// Takes over the children of a detached object as roots; none is created until all are in place.
    void AdoptChildren(SceneObject& holder);

private:
    friend class SceneObject;

    std::string m_name;
    std::vector<SceneObject*> m_roots;
};

} // namespace pw
