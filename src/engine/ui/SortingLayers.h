#pragma once

#include "engine/resources/Asset.h"

#include <string>
#include <vector>

namespace pw {

/// The names that canvases sort by, from the back to the front: the asset "Configs/SortingLayers".
class SortingLayers : public Asset {
public:
    static void Describe(Fields<SortingLayers>& fields);

    /// "Default" is 0, behind all the others. An unknown name is an error, and sorts there too.
    static int RankOf(std::string_view name);

private:
    std::vector<std::string> m_layers;
};

} // namespace pw
