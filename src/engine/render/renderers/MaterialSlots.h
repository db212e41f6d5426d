#pragma once

#include "engine/render/Material.h"

#include <vector>

namespace pw {

struct ReadScope;

/// The materials of a mesh renderer. A slot is named after the material that the model gave it.
struct MaterialSlots {
    /// -1 when there is no such slot.
    int Find(std::string_view name) const;

    std::vector<std::string> names;
    std::vector<std::shared_ptr<Material>> materials;
};

/// A table from the names of slots to their new materials.
void ReadValue(MaterialSlots& slots, const DataNode& node, const ReadScope& scope);

} // namespace pw
