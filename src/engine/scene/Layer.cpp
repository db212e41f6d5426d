/*
 * Gives each layer name a fixed index in a table of 32 slots shared by the whole program.
 */
#include "engine/scene/Layer.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

namespace pw {
namespace {

std::array<std::string, 32>& LayerNames() {
    static std::array<std::string, 32> names{"Default"};
    return names;
}

} // namespace

Layer::Layer(std::string_view name) {
    auto& names = LayerNames();
    // Slots fill from the front, so a known name is found before the first empty slot; the first
    // new name gets index 1.
    const auto slot =
        std::ranges::find_if(names, [&](const std::string& used) { return used == name || used.empty(); });
    if (name.empty() || slot == names.end()) {
        throw std::invalid_argument("a layer needs a name, and there can be only 32");
    }
    *slot = name;
    m_index = static_cast<std::uint8_t>(slot - names.begin());
}

std::string_view Layer::Name() const {
    return LayerNames()[m_index];
}

} // namespace pw
