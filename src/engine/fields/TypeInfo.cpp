/*
 * Keeps one process-wide table of types, found by their type_info or by their registered name.
 * Register fills both indexes, while Of adds a bare entry for a type it has not met, which has a
 * name but cannot be created.
 */
#include "engine/fields/TypeInfo.h"

#include <algorithm>
#include <cstdlib>
#include <cxxabi.h>
#include <map>
#include <unordered_map>

namespace pw {
namespace {

struct TypeTable {
    std::unordered_map<const std::type_info*, TypeInfo> byType;
    // Points into byType, whose elements keep their addresses when the map grows. The keys are
    // views, so a registered name must outlive the table; PW_REGISTER passes a literal.
    std::map<std::string_view, const TypeInfo*> byName;
};

TypeTable& Types() {
    // Built on first use, because registrations run from static initialisers of several source
    // files in no fixed order.
    [[clang::no_destroy]] static TypeTable table;
    return table;
}

std::string ReadableName(const std::type_info& type) {
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    const std::string_view text = name ? name.get() : type.name();
    return std::string(text.substr(text.starts_with("pw::") ? 4 : 0));
}

} // namespace

bool TypeInfo::Register(const std::type_info& type, const Registration& registration) {
    // Reuses an entry that Of may have made earlier, so references already handed out see the
    // registration too.
    TypeInfo& info = Types().byType[&type];
    info.m_name = registration.name;
    info.m_registration = registration;
    if (!Types().byName.emplace(registration.name, &info).second) {
        throw std::logic_error("two types are registered as " + info.m_name);
    }
    return true;
}

const TypeInfo& TypeInfo::Of(const std::type_info& type) {
    const auto [entry, isNew] = Types().byType.try_emplace(&type);
    if (isNew) {
        entry->second.m_name = ReadableName(type);
    }
    return entry->second;
}

const TypeInfo* TypeInfo::Find(std::string_view name) {
    const auto found = Types().byName.find(name);
    return found == Types().byName.end() ? nullptr : found->second;
}

bool TypeInfo::AnyComponentHasAction(std::string_view action) {
    return std::ranges::any_of(Types().byName, [&](const auto& entry) {
        return entry.second->IsComponent() && entry.second->Members().FindAction(action);
    });
}

const FieldList& TypeInfo::Members() const {
    static const FieldList NO_MEMBERS;
    return m_registration.fields ? m_registration.fields() : NO_MEMBERS;
}

std::unique_ptr<Described> TypeInfo::Create() const {
    if (!m_registration.create) {
        throw std::logic_error(m_name + " is not registered, so it cannot be loaded or copied");
    }
    return m_registration.create();
}

} // namespace pw
