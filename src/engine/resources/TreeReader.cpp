/*
 * Turns a JSON table into a detached tree of objects. Each table starts from an empty object or a
 * copy of the template in "from", and then its overrides, components, children and properties are
 * applied, recursing into nested tables. Component fields are set aside until the whole tree
 * stands and are read in one go at the end.
 */
#include "engine/resources/TreeReader.h"

#include "engine/fields/Fields.h"
#include "engine/resources/Template.h"

#include <cctype>

namespace pw {
namespace {

// The scope is empty, so this suits values that do not refer to objects in the tree.
template <class T>
T ValueOf(const DataNode& node) {
    T value{};
    ReadValue(value, node, {});
    return value;
}

/// Reads in two passes: every object and component first, and then the fields, which may refer to any of them.
class TreeReader {
public:
    std::unique_ptr<SceneObject> Read(const DataNode& file, std::string rootName) {
        std::unique_ptr<SceneObject> root = Begin(file);
        // The name is set before the table is applied, so a "name" in the file wins over it.
        root->SetName(std::move(rootName));
        Apply(file, *root);
        for (const auto& [component, table] : m_unread) {
            // A component can be destroyed after its table was noted, for instance when a later
            // key removes it. Its Ref is then empty and the table is skipped.
            if (component) {
                const ReadScope scope{&component->Object()};
                component->Type().Members().Read(TypeInfo::AddressOf(*component), *table, scope, "enabled");
            }
        }
        return root;
    }

private:
    static std::unique_ptr<SceneObject> Begin(const DataNode& table) {
        const DataNode* from = table.Find("from");
        if (!from) {
            return SceneObject::CreateDetached({});
        }
        // An empty "from" is an error, just like one that leads to no template; leave the key out
        // to start from an empty object.
        const auto source = from->AsText().empty() ? nullptr : ValueOf<std::shared_ptr<Template>>(*from);
        if (!source) {
            from->Fail("expected the path of a template or a model");
        }
        return CopyTree(source->Root());
    }

    void Apply(const DataNode& table, SceneObject& object) {
        // Overrides come first, so that they see only what "from" brought.
        if (const DataNode* overrides = table.Find("overrides")) {
            for (const DataNode& change : overrides->Members()) {
                Override(change, object);
            }
        }
        for (const DataNode& member : table.Members()) {
            // The first letter tells the kinds of key apart: "Light" is a component, "layer" a
            // property. The cast is needed because isupper is undefined for negative characters.
            if (std::isupper(static_cast<unsigned char>(member.Key()[0]))) {
                ApplyComponent(member, object);
            } else if (member.Key() == "children") {
                // Members are applied in file order, so a component listed after "children" is
                // added once those children exist.
                AddChildren(member, object);
            } else if (member.Key() != "from" && member.Key() != "overrides") {
                // "from" was dealt with in Begin and the overrides above; they are left out here
                // because ApplyProperty would reject them as unknown.
                ApplyProperty(member, object);
            }
        }
    }

    void Override(const DataNode& change, const SceneObject& root) {
        SceneObject* target = root.Find(change.Key());
        if (!target) {
            change.Fail("there is no such object to override");
        }
        if (change.IsNull()) {
            // Removal is immediate, so that overrides and children that follow do not meet the
            // removed object.
            target->DestroyImmediate();
        } else if (change.Find("from")) {
            // By now the target exists, and "from" is read in Begin alone, where an object is
            // made. Here it would go unnoticed.
            change.Fail("an override cannot have a \"from\"; give the object a child");
        } else {
            // An override is a full table in its own right: it can add components and children, or
            // hold further overrides that are looked up from the target.
            Apply(change, *target);
        }
    }

    void AddChildren(const DataNode& list, SceneObject& parent) {
        for (const DataNode& table : list.Items()) {
            // The child joins its parent before its table is applied, so that a "siblingIndex" has
            // siblings to count among. These are the children so far, not those further down the
            // list.
            SceneObject& child = parent.Adopt(Begin(table));
            Apply(table, child);
            // The name is checked last, since it may come from the template or from the child's
            // own "name" key.
            if (child.Name().empty()) {
                table.Fail("an object needs a \"name\" or a \"from\"");
            }
        }
    }

    void ApplyComponent(const DataNode& table, SceneObject& object) {
        // A key that matches a component already there, such as one that "from" brought, changes
        // that component; otherwise a new one is added.
        Component* component = FindComponentByKey(object, table.Key());
        if (table.IsNull()) {
            if (!component) {
                table.Fail("there is no such component to remove");
            }
            component->DestroyImmediate();
            return;
        }
        if (!component) {
            // The part from '#' on is no part of the type: "Light#2" looks up "Light". Without a
            // '#', find gives npos and substr keeps the whole key.
            const TypeInfo* type = TypeInfo::Find(table.Key().substr(0, table.Key().find('#')));
            if (!type || !type->IsComponent()) {
                table.Fail("unknown component type");
            }
            component = &object.AddComponent(*type);
        }
        if (const DataNode* enabled = table.Find("enabled")) {
            component->SetEnabled(enabled->AsBool());
        }
        // The table is kept by pointer, so the parsed file has to outlive the second pass. If a
        // component is noted twice, its tables are read in the order they were noted, overrides
        // before the outer table.
        m_unread.emplace_back(component, &table);
    }

    static void ApplyProperty(const DataNode& value, SceneObject& object) {
        const std::string& key = value.Key();
        if (key == "name") {
            object.SetName(value.AsText());
        } else if (key == "active") {
            object.SetActive(value.AsBool());
        } else if (key == "tag") {
            object.SetTag(value.AsText());
        } else if (key == "layer") {
            object.SetLayer(ValueOf<Layer>(value));
        } else if (key == "position") {
            object.SetLocalPosition(ValueOf<Vec3>(value));
        } else if (key == "rotation") {
            object.SetLocalRotation(ValueOf<Quat>(value));
        } else if (key == "scale") {
            object.SetLocalScale(ValueOf<Vec3>(value));
        } else if (key == "siblingIndex") {
            object.SetSiblingIndex(ValueOf<int>(value));
        } else if (key != "comment") {
            // A "comment" is accepted and ignored; any other key fails, so that a misspelt one
            // does not go unnoticed.
            value.Fail("unknown key");
        }
    }

    std::vector<std::pair<Ref<Component>, const DataNode*>> m_unread;
};

} // namespace

std::unique_ptr<SceneObject> ReadTree(const DataNode& file, std::string rootName) {
    return TreeReader().Read(file, std::move(rootName));
}

} // namespace pw
