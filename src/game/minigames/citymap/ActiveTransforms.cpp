/*
 * Keeps one list of the live elements of all the managers wired to it, changed through the
 * callbacks that they call.
 */
#include "game/minigames/citymap/ActiveTransforms.h"

#include "game/minigames/citymap/CityElement.h"

#include <algorithm>

namespace pw {

void ActiveTransforms::NewElement(CityElement& element) {
    m_activeElements.emplace_back(&element);
}

void ActiveTransforms::ElementReturned(CityElement& element) {
    std::erase_if(m_activeElements, [&](const Ref<CityElement>& live) { return !live || live.Get() == &element; });
}

Ref<CityElement> ActiveTransforms::GetNearest(Vec3 position) const {
    return NearestOf(m_activeElements, position);
}

Vec3 ActiveTransforms::GetNearestPosition(Vec3 position) const {
    const Ref<CityElement> nearest = GetNearest(position);
    // Zero is also a possible position on the map, so a caller that must recognise an empty map
    // needs GetNearest.
    return nearest ? nearest->Object().Position() : Vec3(0);
}

} // namespace pw
