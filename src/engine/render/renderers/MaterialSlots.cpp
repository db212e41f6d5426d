/*
 * Swaps materials by the names of their slots: the index of a name in one list picks the material
 * in the other, so both lists must keep the same order.
 */
#include "engine/render/renderers/MaterialSlots.h"

#include "base/Lists.h"
#include "engine/fields/Fields.h"

#include <fmt/format.h>

namespace pw {

int MaterialSlots::Find(std::string_view name) const {
    return Lists::IndexOf(names, name);
}

void ReadValue(MaterialSlots& slots, const DataNode& node, const ReadScope& scope) {
    // Slots that the table leaves out keep their materials.
    for (const DataNode& change : node.Members()) {
        const int slot = slots.Find(change.Key());
        if (slot < 0) {
            change.Fail(fmt::format("there is no such slot among: {}", fmt::join(slots.names, ", ")));
        }
        ReadValue(slots.materials[slot], change, scope);
    }
}

} // namespace pw
