#pragma once

#include "engine/fields/Described.h"
#include "engine/fields/FieldList.h"

#include <bitset>
#include <typeinfo>

namespace pw {

enum class UpdateHook { PHYSICS_STEP, UPDATE, LATE_UPDATE };

/// What the engine knows about one type of component or asset.
class TypeInfo {
public:
    struct Registration {
        std::string_view name;
        std::unique_ptr<Described> (*create)() = nullptr;
        const FieldList& (*fields)() = nullptr;
        bool isComponent = false;
        int updatePriority = 0;
    };

    static bool Register(const std::type_info& type, const Registration& registration);
    /// A type that is not registered has a name, and no fields.
    static const TypeInfo& Of(const std::type_info& type);
    static const TypeInfo* Find(std::string_view name);
    /// Whether a registered type of component lists an action of this name.
    static bool AnyComponentHasAction(std::string_view action);

    /// The address that a type's fields and actions work on.
    static void* AddressOf(Described& value) { return dynamic_cast<void*>(&value); }

    const std::string& Name() const { return m_name; }
    bool IsComponent() const { return m_registration.isComponent; }
    int UpdatePriority() const { return m_registration.updatePriority; }
    const FieldList& Members() const;
    /// Throws for a type that is not registered.
    std::unique_ptr<Described> Create() const;

    bool IsIdle(UpdateHook hook) const { return m_idleHooks[static_cast<int>(hook)]; }
    void MarkIdle(UpdateHook hook) const { m_idleHooks[static_cast<int>(hook)] = true; }

private:
    std::string m_name;
    Registration m_registration;
    mutable std::bitset<3> m_idleHooks;
};

} // namespace pw
