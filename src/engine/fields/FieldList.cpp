#include "engine/fields/FieldList.h"

#include <fmt/format.h>

namespace pw {

const FieldInfo* FieldList::FindField(std::string_view name) const {
    const auto found = std::ranges::find(fields, name, &FieldInfo::Name);
    return found == fields.end() || name.empty() ? nullptr : found->get();
}

const ActionInfo* FieldList::FindAction(std::string_view name) const {
    const auto found = std::ranges::find(actions, name, &ActionInfo::name);
    return found == actions.end() ? nullptr : &*found;
}

void FieldList::Read(void* target, const DataNode& table, const ReadScope& scope, std::string_view ignoredKey) const {
    for (const DataNode& member : table.Members()) {
        if (const FieldInfo* field = FindField(member.Key())) {
            field->Read(target, member, scope);
        } else if (ignoredKey.empty() || member.Key() != ignoredKey) {
            std::string known;
            for (const auto& other : fields) {
                known += other->Name().empty() ? "" : ' ' + other->Name();
            }
            member.Fail(fmt::format("unknown field; there are:{}", known));
        }
    }
}

void FieldList::Copy(void* from, void* to, const Counterparts& counterparts) const {
    for (const auto& field : fields) {
        field->Copy(from, to, counterparts);
    }
}

} // namespace pw
