/*
 * Ranks layer names by their place in a configured list, which UiSystem uses to sort canvases.
 */
#include "engine/ui/SortingLayers.h"

#include "base/Log.h"
#include "engine/fields/Fields.h"
#include "engine/resources/Resources.h"

namespace pw {

PW_REGISTER(SortingLayers);

void SortingLayers::Describe(Fields<SortingLayers>& fields) {
    fields.Add("layers", &SortingLayers::m_layers);
}

int SortingLayers::RankOf(std::string_view name) {
    if (name == "Default") {
        return 0;
    }
    if (const auto asset = Resources::Load<SortingLayers>("Configs/SortingLayers")) {
        if (const auto found = std::ranges::find(asset->m_layers, name); found != asset->m_layers.end()) {
            // Rank 0 is taken by "Default", so the first listed name gets 1. Of duplicates, the
            // first counts.
            return 1 + static_cast<int>(found - asset->m_layers.begin());
        }
    }
    // A failed load of the asset ends here too.
    Log::Error("Configs/SortingLayers has no layer \"{}\"", name);
    return 0;
}

} // namespace pw
