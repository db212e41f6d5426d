#pragma once

#include "base/math/Math.h"
#include "engine/fields/DataNode.h"

#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace pw {

class Counterparts;
class SceneObject;

/// What a value is being read for. References are looked up around the object; an asset's values have none.
struct ReadScope {
    SceneObject* object = nullptr;
};

/// What a button hands to an action.
using ActionArgument = std::variant<std::monostate, bool, double, std::string>;

/// One authored field. Its operations take the address of the type that was described.
class FieldInfo {
public:
    explicit FieldInfo(std::string_view name) : m_name(name) {}
    virtual ~FieldInfo() = default;

    const std::string& Name() const { return m_name; }

    virtual void Read(void* target, const DataNode& node, const ReadScope& scope) const = 0;
    virtual void Copy(void* from, void* to, const Counterparts& counterparts) const = 0;

    /// How many of a Vec4's numbers it takes to animate the field; 0 when it cannot be animated.
    virtual int Width() const = 0;
    virtual Vec4 GetNumbers(void* target) const = 0;
    virtual void SetNumbers(void* target, Vec4 numbers) const = 0;

private:
    std::string m_name;
};

/// One method that a file can bind.
struct ActionInfo {
    std::string name;
    std::function<void(void* target, const ActionArgument&)> call;
    /// Whether the method can be called with this argument.
    bool (*accepts)(const ActionArgument&);
};

/// The fields and actions of one type, as its `Describe` listed them.
struct FieldList {
    const FieldInfo* FindField(std::string_view name) const;
    const ActionInfo* FindAction(std::string_view name) const;

    /// Sets the fields that the table names, and leaves the others as they are.
    void Read(void* target, const DataNode& table, const ReadScope& scope, std::string_view ignoredKey = {}) const;
    void Copy(void* from, void* to, const Counterparts& counterparts) const;

    std::vector<std::unique_ptr<FieldInfo>> fields;
    std::vector<ActionInfo> actions;
};

} // namespace pw
