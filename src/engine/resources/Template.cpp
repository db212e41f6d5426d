/*
 * Loads object trees as templates and puts copies of them into the world. The overloads of
 * Instantiate narrow down step by step: a path becomes a template, a template its root, and the
 * root is copied, placed and adopted. The copy stays detached until that last step.
 */
#include "engine/resources/Template.h"

#include "engine/fields/References.h"
#include "engine/fields/TypeInfo.h"
#include "engine/render/model/Model.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TreeReader.h"
#include "engine/scene/Scenes.h"

namespace pw {
namespace {

/// Copies in two passes, since a field may refer to an object that comes later.
class TreeCopier {
public:
    std::unique_ptr<SceneObject> Copy(const SceneObject& root) {
        std::unique_ptr<SceneObject> copy = SceneObject::CreateDetached(root.Name());
        CopyStructure(root, *copy);
        // The field copies below look up counterparts, so each object and component has to be
        // registered by now.
        m_counterparts.Seal();
        for (const auto [from, to] : m_components) {
            from->Type().Members().Copy(TypeInfo::AddressOf(*from), TypeInfo::AddressOf(*to), m_counterparts);
        }
        return copy;
    }

private:
    void CopyStructure(const SceneObject& from, SceneObject& to) {
        m_counterparts.Add(from, to);
        to.SetTag(from.Tag());
        to.SetLayer(from.GetLayer());
        // Takes the object's own switch, not the state that it gets from its parents, since the
        // copy may end up under another parent.
        to.SetActive(from.IsActiveSelf());
        to.SetLocalPosition(from.LocalPosition());
        to.SetLocalRotation(from.LocalRotation());
        to.SetLocalScale(from.LocalScale());
        for (const auto& component : from.Components()) {
            Component& copy = to.AddComponent(component->Type());
            copy.SetEnabled(component->IsEnabled());
            m_counterparts.Add(*component, copy);
            m_components.emplace_back(component.get(), &copy);
        }
        for (const SceneObject* child : from.Children()) {
            CopyStructure(*child, to.Adopt(SceneObject::CreateDetached(child->Name())));
        }
    }

    Counterparts m_counterparts;
    // Originals and their copies, in the order in which the second pass fills in the fields.
    std::vector<std::pair<Component*, Component*>> m_components;
};

} // namespace

std::shared_ptr<Asset> Template::Import(const std::string& path) {
    const std::optional<std::string> text = Resources::Read(path, ".json");
    if (!text) {
        // JSON comes first; a model is tried when there is no such JSON file.
        return ImportModel(path);
    }
    const DataNode file = DataNode::Parse(*text, path + ".json");
    // The root is named after the last step: "units/orc" gives "orc". Without a slash, rfind gives
    // npos, which wraps to 0 when 1 is added, and the whole path is kept.
    return std::make_shared<Template>(ReadTree(file, path.substr(path.rfind('/') + 1)));
}

std::unique_ptr<SceneObject> CopyTree(const SceneObject& root) {
    return TreeCopier().Copy(root);
}

Ref<SceneObject> Instantiate(const SceneObject& original, const Placement& placement) {
    std::unique_ptr<SceneObject> copy = CopyTree(original);
    SceneObject* parent = placement.parent;
    if (placement.pose) {
        const auto& [position, rotation] = *placement.pose;
        // The pose is given in the world but stored relative to the parent. The conjugate undoes
        // the parent's rotation, as it is the inverse of a unit quaternion: if parent and pose are
        // both turned by 90 degrees about y, the local rotation is none.
        copy->SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
        copy->SetLocalRotation(parent ? glm::conjugate(parent->Rotation()) * rotation : rotation);
    }
    // Adopting comes after placing, so the hooks that run on entering the scene find the object at
    // its final pose.
    return parent ? parent->Adopt(std::move(copy)) : Scenes::Active().Adopt(std::move(copy));
}

Ref<SceneObject> Instantiate(const std::shared_ptr<Template>& source, const Placement& placement) {
    if (!source) {
        throw AssetError("there is no template to instantiate");
    }
    return Instantiate(source->Root(), placement);
}

Ref<SceneObject> Instantiate(std::string_view path, const Placement& placement) {
    // Unlike Load, this lets the AssetError of a broken file reach the caller. The static cast
    // relies on Template::Import, models included, giving nothing but templates.
    const auto source = std::static_pointer_cast<Template>(Resources::LoadOrThrow(path, &Template::Import));
    if (!source) {
        throw AssetError("there is no template \"" + std::string(path) + '"');
    }
    return Instantiate(source, placement);
}

} // namespace pw
