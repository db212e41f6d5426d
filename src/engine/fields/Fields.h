#pragma once

#include "engine/fields/FieldValue.h"
#include "engine/fields/TypeInfo.h"

/// Lets files name a component or asset type. Write it once, in the type's source file, inside namespace pw.
#define PW_REGISTER(Type) [[maybe_unused]] static const bool s_registered##Type = ::pw::RegisterType<Type>(#Type)

namespace pw {
namespace detail {

/// Leads from the address of the type being described to the base class that declares a member.
template <class T>
using Upcast = std::function<T*(void*)>;

template <class Owner, class Value>
class MemberField : public FieldInfo {
public:
    MemberField(std::string_view name, Upcast<Owner> upcast, Value Owner::* member)
        : FieldInfo(name), m_upcast(std::move(upcast)), m_member(member) {}

    void Read(void*, const DataNode&, const ReadScope&) const override {}
    void Copy(void* from, void* to, const Counterparts& counterparts) const override {
        In(to) = In(from);
        Remap(In(to), counterparts);
    }

    int Width() const override { return NUMBERS_IN<Value>; }
    Vec4 GetNumbers([[maybe_unused]] void* target) const override {
        if constexpr (NUMBERS_IN<Value> > 0) {
            return ToNumbers(In(target));
        }
        return Vec4(0);
    }
    void SetNumbers([[maybe_unused]] void* target, [[maybe_unused]] Vec4 numbers) const override {
        if constexpr (NUMBERS_IN<Value> > 0) {
            In(target) = FromNumbers<Value>(numbers);
        }
    }

protected:
    Value& In(void* target) const { return m_upcast(target)->*m_member; }

private:
    Upcast<Owner> m_upcast;
    Value Owner::* m_member;
};

template <class Owner, class Value>
class AuthoredField final : public MemberField<Owner, Value> {
public:
    using MemberField<Owner, Value>::MemberField;

    void Read(void* target, const DataNode& node, const ReadScope& scope) const override {
        ReadValue(this->In(target), node, scope);
    }
};

template <class Value>
std::optional<Value> ConvertArgument(const ActionArgument& argument) {
    const auto* text = std::get_if<std::string>(&argument);
    if constexpr (std::is_enum_v<Value>) {
        return text ? ParseEnum<Value>(*text) : std::nullopt;
    } else if constexpr (std::is_arithmetic_v<Value>) {
        const auto* number = std::get_if<std::conditional_t<std::same_as<Value, bool>, bool, double>>(&argument);
        return number ? std::optional(static_cast<Value>(*number)) : std::nullopt;
    } else {
        return text ? std::optional<Value>(*text) : std::nullopt;
    }
}

template <class Declarer>
Declarer* DescribedBy(void (*describe)(Fields<Declarer>&));

} // namespace detail

/// Collects what a type's `static void Describe(Fields<T>&)` lists. Loading, copying, animating and checking all work
/// from that one list. A type with no `Describe` of its own has its base's.
template <class T>
class Fields {
public:
    Fields(FieldList& list, detail::Upcast<T> upcast) : m_list(list), m_upcast(std::move(upcast)) {}

    /// A field that files may set. The member's initialiser is its default.
    template <class Owner, class Value>
    void Add(std::string_view name, Value Owner::* member) {
        m_list.fields.push_back(std::make_unique<detail::AuthoredField<T, Value>>(name, m_upcast, member));
    }

    /// A member that files cannot set, but that a copy takes over.
    template <class Owner, class Value>
    void Carry(Value Owner::* member) {
        m_list.fields.push_back(std::make_unique<detail::MemberField<T, Value>>("", m_upcast, member));
    }

    /// A method that buttons and animation events can call. It takes nothing, or a bool, number, text or enum.
    template <class Owner, class Result, class... Parameter>
    void Action(std::string_view name, Result (Owner::*method)(Parameter...)) {
        static_assert(sizeof...(Parameter) <= 1);
        const auto call = [upcast = m_upcast, method](void* target, [[maybe_unused]] const ActionArgument& argument) {
            (upcast(target)->*method)(detail::ConvertArgument<std::remove_cvref_t<Parameter>>(argument).value()...);
        };
        const auto accepts = []([[maybe_unused]] const ActionArgument& argument) {
            return (detail::ConvertArgument<std::remove_cvref_t<Parameter>>(argument).has_value() && ...);
        };
        m_list.actions.push_back({std::string(name), call, accepts});
    }

    /// Takes over the fields and actions of a base class.
    template <class Base>
    void Inherit() {
        if constexpr (HasDescribe<Base>) {
            using Declarer = std::remove_pointer_t<decltype(detail::DescribedBy(&Base::Describe))>;
            Fields<Declarer> inherited(m_list, m_upcast);
            Declarer::Describe(inherited);
        }
    }

private:
    FieldList& m_list;
    detail::Upcast<T> m_upcast;
};

template <class T>
const FieldList& FieldsOf() {
    static const FieldList LIST = [] {
        FieldList list;
        Fields<T>(list, [](void* target) { return static_cast<T*>(target); }).template Inherit<T>();
        return list;
    }();
    return LIST;
}

template <std::derived_from<Described> T>
bool RegisterType(std::string_view name) {
    TypeInfo::Registration registration{name, [] { return std::unique_ptr<Described>(new T()); }, &FieldsOf<T>};
    if constexpr (std::derived_from<T, Component>) {
        registration.isComponent = true;
        registration.updatePriority = T::UPDATE_PRIORITY;
    }
    return TypeInfo::Register(typeid(T), registration);
}

} // namespace pw
